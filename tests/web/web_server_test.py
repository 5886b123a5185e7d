#!/usr/bin/env python3
"""scripts/web_server.py as a browser and a careless client meet it: run as a
process of its own on a folder of the test's, with a link out of it and a
folder of its own; each request over a socket of its own."""

import gzip
import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/web_server.py")


class NoRedirect(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *args):
        return None


class WebServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = cls.folder.name
        cls.site = os.path.join(root, "site")
        os.makedirs(os.path.join(cls.site, "apps", "raizes"))
        os.makedirs(os.path.join(cls.site, "empty"))
        cls.write("index.html", b"<!doctype html><title>Raizes</title>" * 20)
        cls.write("apps/raizes/index.html", b"<!doctype html><title>Raizes</title>")
        cls.write("raizes.0123456789abcdef.js", b"console.log('raizes');" * 20)
        with open(os.path.join(root, "secret"), "w") as secret:
            secret.write("secret")
        os.symlink(os.path.join(root, "secret"), os.path.join(cls.site, "link.js"))
        cls.process = subprocess.Popen([sys.executable, SERVER, cls.site], stdout=subprocess.PIPE, text=True)
        cls.origin = cls.process.stdout.readline().split()[-1].rstrip("/")

    @classmethod
    def tearDownClass(cls):
        cls.process.terminate()
        cls.process.wait()
        cls.process.stdout.close()
        cls.folder.cleanup()

    @classmethod
    def write(cls, name, data):
        with open(os.path.join(cls.site, name), "wb") as file:
            file.write(data)

    def get(self, path, headers=None):
        """The status, headers and body of a GET, following no redirect."""
        opener = urllib.request.build_opener(NoRedirect)
        try:
            with opener.open(urllib.request.Request(self.origin + path, headers=headers or {}), timeout=5) as answer:
                return answer.status, answer.headers, answer.read()
        except urllib.error.HTTPError as error:
            return error.code, error.headers, error.read()

    def test_only_the_folders_own_files(self):
        for path, status in [("/index.html", 200), ("/", 200), ("/index.html%00.js", 400), ("/%2e%2e/secret", 400),
                             ("/link.js", 404), ("/empty/", 404), ("/missing.js", 404), ("/%ff", 400)]:
            with self.subTest(path=path):
                code, _, body = self.get(path)
                self.assertEqual(code, status)
                self.assertNotIn(b"secret", body)

    def test_a_folder_without_its_slash_is_redirected(self):
        code, headers, _ = self.get("/apps/raizes?q=1", {"Accept-Encoding": "gzip"})
        self.assertEqual((code, headers["Location"]), (301, "/apps/raizes/?q=1"))
        self.assertEqual(self.get("/apps/raizes/")[0], 200)

    def test_gzip_only_where_the_browser_takes_it(self):
        for accepted, compressed in [("gzip", True), ("gzip, br", True), ("br;q=1, gzip;q=0.5", True),
                                     ("gzip;q=0", False), ("gzip; q=0.0, identity", False), ("identity", False),
                                     ("*", True), ("*;q=0", False), ("", False)]:
            with self.subTest(accepted=accepted):
                _, headers, body = self.get("/index.html", {"Accept-Encoding": accepted})
                self.assertEqual(headers["Content-Encoding"] == "gzip", compressed)
                self.assertTrue((gzip.decompress(body) if compressed else body).startswith(b"<!doctype html>"))

    def test_digest_named_files_are_kept_the_rest_revalidated(self):
        self.assertEqual(self.get("/raizes.0123456789abcdef.js")[1]["Cache-Control"], "max-age=31536000, immutable")
        self.assertEqual(self.get("/index.html")[1]["Cache-Control"], "no-cache")

    def test_a_file_rewritten_at_once_is_served_new(self):
        self.write("now.js", b"'first';" * 40)
        _, headers, first = self.get("/now.js", {"Accept-Encoding": "gzip"})
        self.write("now.js", b"'again';" * 40)
        code, _, again = self.get("/now.js", {"Accept-Encoding": "gzip", "If-None-Match": headers["ETag"]})
        self.assertEqual(code, 200)
        self.assertEqual(gzip.decompress(again), b"'again';" * 40)
        self.assertEqual(self.get("/now.js", {"If-None-Match": self.get("/now.js")[1]["ETag"]})[0], 304)

    def test_an_idle_client_is_let_go(self):
        with socket.create_connection(("127.0.0.1", int(self.origin.rsplit(":", 1)[1]))) as idle:
            idle.settimeout(30)
            started = time.monotonic()
            self.assertEqual(idle.recv(1), b"")  # closed by the server, having said nothing
            self.assertLess(time.monotonic() - started, 29)

    def test_usage_without_a_folder(self):
        run = subprocess.run([sys.executable, SERVER], capture_output=True, text=True)
        self.assertEqual(run.returncode, 2)
        self.assertIn("Usage: web_server.py FOLDER [PORT]", run.stderr)


if __name__ == "__main__":
    unittest.main()
