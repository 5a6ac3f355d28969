#!/usr/bin/env python3
"""Serves a folder on localhost for trying the page, as a host must serve it:
with Cross-Origin-Opener-Policy: same-origin and Cross-Origin-Embedder-Policy:
require-corp, which give the page shared memory (threads, Stop), and the
.wasm as application/wasm.

  serveur.py DOSSIER [PORT] [--sans-isolation]

--sans-isolation leaves the two headers out, as a host that cannot send them:
the page then runs its one-thread program. Ends on Ctrl-C.
"""
import functools
import http.server
import sys


class Page(http.server.SimpleHTTPRequestHandler):
    isolation = True
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml"}

    def end_headers(self):
        if self.isolation:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    Page.isolation = "--sans-isolation" not in sys.argv
    dossier, port = args[0], int(args[1]) if len(args) > 1 else 8026
    serveur = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                              functools.partial(Page, directory=dossier))
    print("tavelo: http://localhost:%d/ (%s)" % (port, "COOP/COEP" if Page.isolation else "sans isolation"),
          flush=True)
    try:
        serveur.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
