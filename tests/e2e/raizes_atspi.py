"""What the accessibility tests share: failing with a message, and finding
the running program on the AT-SPI bus."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Raizes":
                return app
        time.sleep(0.1)
    fail("no application Raizes on the accessibility bus")
