"""Reads the running program's accessible tree over AT-SPI, as a screen
reader does, and checks each control's role and name, the frame, and the
alert that "Instruções" opens. Prints the tree it read."""
import time

import pyatspi
from raizes_atspi import application, fail

# Roles, not their names, which AT-SPI's releases word differently.
LABEL, TEXT, BUTTON = pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON
EXPECTED = [
    (LABEL, "X² +"), (LABEL, "X +"), (LABEL, "= 0"), (LABEL, "x'="), (LABEL, "x''="),
    (TEXT, "Coeficiente A"), (TEXT, "Coeficiente B"), (TEXT, "Coeficiente C"),
    (TEXT, "Raiz x'"), (TEXT, "Raiz x''"),
    (BUTTON, "Calcula Raizes"), (BUTTON, "Limpa Tela"), (BUTTON, "Instruções"),
]


def children(node):
    return [child for child in node if child is not None]


def show(node, depth=0):
    print("  " * depth + f"{node.getRoleName()}: {node.name.splitlines()[0] if node.name else ''!r}")
    for child in children(node):
        show(child, depth + 1)


app = application()
frames = [child for child in children(app) if child.getRole() == pyatspi.ROLE_FRAME]
if len(frames) != 1 or frames[0].name != "Calcula Raizes da Equaçao do 2º Grau":
    fail("the window is not one frame named by its caption: " + repr([(c.getRoleName(), c.name) for c in children(app)]))
frame = frames[0]
seen = [(child.getRole(), child.name) for child in children(frame)]
if seen != EXPECTED:
    fail(f"the controls read {[(child.getRoleName(), child.name) for child in children(frame)]}")
show(app)
print("ok: the frame and each control have their role and name")

button = [child for child in children(frame) if child.name == "Instruções"][0]
button.queryAction().doAction(0)
alert = None
for _ in range(100):
    alerts = [child for child in children(app) if child.getRole() == pyatspi.ROLE_ALERT]
    if alerts:
        alert = alerts[0]
        break
    time.sleep(0.1)
if alert is None:
    fail("Instruções opened no alert")
texts = [child.name for child in children(alert) if child.getRole() == pyatspi.ROLE_LABEL and child.name]
if not texts or not texts[0].startswith("EQUAÇÕES DE 2º GRAU"):
    fail(f"the alert's text reads {texts}")
show(alert)
ok = [child for child in pyatspi.findAllDescendants(alert, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON)]
ok[0].queryAction().doAction(0)
print("ok: the help text is an alert with its text")
print("2 passed, 0 failed")
