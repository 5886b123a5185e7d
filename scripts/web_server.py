#!/usr/bin/env python3
"""Serves the web site of one folder on 127.0.0.1 with the headers a host
should send: the page's Content-Security-Policy as a header, where it can
also forbid other sites to frame the page; no sniffing of types; no
referrer; every file revalidated, so that an update is seen at once; and
gzip where the browser takes it. Prints the address once it listens.

Usage: web_server.py FOLDER [PORT]   (port 0, the default, is any free one)
"""

import email.utils
import gzip
import http.server
import io
import os
import sys

POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
          "connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'")
TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
         ".wasm": "application/wasm", ".json": "application/manifest+json", ".svg": "image/svg+xml",
         ".png": "image/png"}
COMPRESSED = {".html", ".js", ".css", ".wasm", ".json", ".svg"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = TYPES
    compressed = {}  # path -> (modification time, gzip bytes)

    def end_headers(self):
        self.send_header("Content-Security-Policy", POLICY)
        self.send_header("X-Frame-Options", "DENY")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Referrer-Policy", "no-referrer")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        extension = os.path.splitext(path)[1]
        if (extension not in COMPRESSED or "gzip" not in self.headers.get("Accept-Encoding", "")
                or not os.path.isfile(path)):
            return super().send_head()
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        try:
            unchanged = since is not None and email.utils.parsedate_to_datetime(since).timestamp() >= modified
        except (TypeError, ValueError):
            unchanged = False
        if unchanged:
            self.send_response(304)
            self.end_headers()
            return None
        kept = self.compressed.get(path)
        if kept is None or kept[0] != modified:
            with open(path, "rb") as source:
                kept = (modified, gzip.compress(source.read(), mtime=0))
            self.compressed[path] = kept
        self.send_response(200)
        self.send_header("Content-Type", TYPES[extension])
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(kept[1])))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return io.BytesIO(kept[1])


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip().splitlines()[-2].strip())
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0

    def handler(*args):
        return SiteHandler(*args, directory=folder)

    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Raizes: http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
