#!/usr/bin/env python3
"""Serves the web site of one folder on 127.0.0.1, for development, with the
headers a host should send: the page's Content-Security-Policy as a header,
where it can also forbid other sites to frame the page; no sniffing of
types; no referrer; the files whose names carry their content's digest kept
by the browser for a year, every other file revalidated; and gzip where the
browser takes it. Only the folder's own files are served: no listing, no
link out of it. Prints the address once it listens.

Usage: web_server.py FOLDER [PORT]   (port 0, the default, is any free one)
"""

import gzip
import hashlib
import http.server
import os
import re
import sys
import urllib.parse

POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
          "connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'")
TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
         ".wasm": "application/wasm", ".json": "application/manifest+json", ".svg": "image/svg+xml",
         ".png": "image/png"}
COMPRESSED = {".html", ".js", ".css", ".wasm", ".json", ".svg"}
# A name such as raizes.0123456789abcdef.wasm: its bytes never change.
DIGEST_NAMED = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")
IDLE_SECONDS = 10


def accepts_gzip(header):
    """Whether an Accept-Encoding header takes gzip: named, or by *, with a q above 0."""
    weights = {}
    for part in header.split(","):
        coding, _, parameters = part.strip().partition(";")
        weight = 1.0
        match = re.fullmatch(r"\s*q\s*=\s*([0-9.]+)\s*", parameters) if parameters else None
        if parameters and not match:
            continue
        if match:
            try:
                weight = float(match.group(1))
            except ValueError:
                continue
        weights[coding.strip().lower()] = weight
    return weights.get("gzip", weights.get("x-gzip", weights.get("*", 0.0))) > 0


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    timeout = IDLE_SECONDS  # an idle or slow client is let go
    server_version = "web_server.py"
    compressed = {}  # SHA-256 of a file's bytes -> their gzip

    def __init__(self, *args, folder, **kwargs):
        self.folder = folder
        super().__init__(*args, **kwargs)

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def refuse(self, status):
        self.send_response(status)
        self.send_header("Content-Length", "0")
        self.send_common_headers("no-cache")
        self.end_headers()

    def send_common_headers(self, cache):
        self.send_header("Content-Security-Policy", POLICY)
        self.send_header("X-Frame-Options", "DENY")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Referrer-Policy", "no-referrer")
        self.send_header("Cache-Control", cache)

    def resolve(self):
        """The file the request names, a redirect to its folder's address, or an error status."""
        address = urllib.parse.urlsplit(self.path)
        path = urllib.parse.unquote(address.path, errors="strict")
        if not path.startswith("/") or "\0" in path or "\\" in path or ".." in path.split("/"):
            return None, None, 400
        root = os.path.realpath(self.folder)
        target = os.path.realpath(os.path.join(root, path.lstrip("/")))
        if target != root and not target.startswith(root + os.sep):
            return None, None, 404
        if os.path.isdir(target):
            if not path.endswith("/"):
                return None, urllib.parse.quote(path) + "/" + (f"?{address.query}" if address.query else ""), 301
            target = os.path.join(target, "index.html")
            if os.path.realpath(target) != target:
                return None, None, 404
        if not os.path.isfile(target):
            return None, None, 404
        return target, None, 200

    def answer(self, body):
        try:
            target, location, status = self.resolve()
        except UnicodeDecodeError:
            target, location, status = None, None, 400
        if location is not None:
            self.send_response(status)
            self.send_header("Location", location)
            self.send_header("Content-Length", "0")
            self.send_common_headers("no-cache")
            self.end_headers()
            return
        if target is None:
            self.refuse(status)
            return
        with open(target, "rb") as source:
            data = source.read()
        extension = os.path.splitext(target)[1]
        digest = hashlib.sha256(data).hexdigest()
        tag = f'"{digest[:32]}"'
        encoding = None
        if extension in COMPRESSED and accepts_gzip(self.headers.get("Accept-Encoding", "")):
            encoding = "gzip"
            if digest not in self.compressed:
                self.compressed[digest] = gzip.compress(data, mtime=0)
            data = self.compressed[digest]
            tag = f'"{digest[:32]}-gzip"'
        cache = "max-age=31536000, immutable" if DIGEST_NAMED.search(target) else "no-cache"
        unchanged = tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        if extension in COMPRESSED:
            self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("ETag", tag)
        if not unchanged:
            self.send_header("Content-Length", str(len(data)))
        self.send_common_headers(cache)
        self.end_headers()
        if body and not unchanged:
            self.wfile.write(data)


class SiteServer(http.server.ThreadingHTTPServer):
    request_queue_size = 128


def main():
    if len(sys.argv) not in (2, 3) or not os.path.isdir(sys.argv[1]):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        sys.exit(2)
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0

    def handler(*args):
        return SiteHandler(*args, folder=folder)

    with SiteServer(("127.0.0.1", port), handler) as server:
        print(f"Raizes: http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
