#!/usr/bin/python3
"""A WebDAV server that misbehaves: an HTTPS proxy on 127.0.0.1 in front of the lighttpd of
scripts/with-webdav, with one listening port per way of misbehaving, so each test picks its
fault by the port it talks to and tests never disturb each other.

It presents the certificate and key it is given (the ones lighttpd has, so the test CA is
trusted for both), forwards each request to --upstream over TLS checked against --ca, and
changes what it is told to by the port the request came in on:

  clean            nothing: the request and answer pass unchanged
  weak-etags       every ETag header and every getetag of a listing becomes weak (W/"...")
  refuse-if-match  a request with If-Match gets 412 at once and never reaches the server
  trickle          the answer's headers at once, then its body one byte every
                   --trickle-interval seconds
  hang             the request is read and nothing is answered
  truncate         the body of a 200 answer to GET is cut to half its length, with a
                   Content-Length that matches the cut body, for every resource but the
                   zone marker "zone" (a record cut short, read as complete)

A trickle or a hang lasts at most --limit seconds; then the connection is closed. Nothing is
kept between requests: each answer depends only on its port and its request.

Once every port accepts connections, the proxy prints one line on standard output, the ports
by mode: "clean=PORT weak-etags=PORT ...". It exits on SIGTERM or SIGINT.

With --fault-log FILE, each time a mode actually changes an exchange, before the client can
see it, one line goes there, flushed at once: "fault NAME METHOD PATH", NAME being weakened
(weak-etags, when there was a strong version to weaken), if-match-refused, trickled, hung or
truncated; paths name a test's own folder, so a test reads its own lines among the others'.
An exception the proxy did not mean to raise (a client giving up mid-answer is no such
exception) writes "server-error METHOD PATH: TYPE: MESSAGE" there, and its traceback on
standard error.
"""
import argparse
import http.client
import http.server
import re
import signal
import socket
import ssl
import sys
import threading
import time
import traceback
import urllib.parse

MODES = ["clean", "weak-etags", "refuse-if-match", "trickle", "hang", "truncate"]
MARKER = "zone"

# Neither forwarded nor passed back: they describe one connection, not the exchange.
HOP_BY_HOP = {"connection", "keep-alive", "proxy-connection", "transfer-encoding", "te",
              "trailer", "upgrade", "content-length", "host"}

# Written by the proxy's own answer.
OWN = {"server", "date"}

GETETAG = re.compile(rb'(<(?:[A-Za-z0-9_.-]+:)?getetag(?:\s[^>]*)?>\s*)"')


def weakened(value):
    return value if value.startswith("W/") else "W/" + value


class FaultLog:
    """One line per fired fault or unexpected exception, written whole by one thread at a time."""

    def __init__(self, path):
        self._file = open(path, "a", encoding="utf-8", errors="backslashreplace") if path else None
        self._lock = threading.Lock()

    def write(self, line):
        if self._file:
            with self._lock:
                self._file.write(line + "\n")
                self._file.flush()


fault_log = FaultLog(None)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Requests are read and answers written on one thread per connection.
    server_version = "VistrelFaultProxy"

    def log_message(self, format, *args):
        pass

    def __getattr__(self, name):
        # Every verb (GET, PUT, PROPFIND, MKCOL, DELETE, ...) takes the same path.
        if name.startswith("do_"):
            return self.handle_request
        raise AttributeError(name)

    @property
    def mode(self):
        return self.server.mode

    def fault(self, name):
        fault_log.write(f"fault {name} {self.command} {self.path}")

    def read_request_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def handle_request(self):
        body = self.read_request_body()
        if self.mode == "hang":
            self.fault("hung")
            self.hang()
            return
        if self.mode == "refuse-if-match" and "If-Match" in self.headers:
            self.fault("if-match-refused")
            self.answer(412, [("Content-Type", "text/plain")], b"")
            return
        status, headers, answer = self.forward(body)
        if self.mode == "weak-etags":
            weak = [(n, weakened(v) if n.lower() == "etag" else v) for n, v in headers]
            weak_answer = GETETAG.sub(rb'\1W/"', answer)
            if weak != headers or weak_answer != answer:
                self.fault("weakened")
            headers, answer = weak, weak_answer
        if (self.mode == "truncate" and self.command == "GET" and status == 200 and answer and
                urllib.parse.urlsplit(self.path).path.rsplit("/", 1)[-1] != MARKER):
            self.fault("truncated")
            answer = answer[:len(answer) // 2]
        if self.mode == "trickle":
            self.fault("trickled")
            self.trickle(status, headers, answer)
            return
        self.answer(status, headers, answer)

    def forward(self, body):
        upstream = self.server.upstream
        headers = {name: value for name, value in self.headers.items()
                   if name.lower() not in HOP_BY_HOP}
        headers["Host"] = upstream.netloc
        for attempt in (1, 2):
            if self.upstream_connection is None:
                self.upstream_connection = http.client.HTTPSConnection(
                    upstream.hostname, upstream.port, context=self.server.upstream_tls,
                    timeout=60)
            try:
                self.upstream_connection.request(self.command, self.path, body=body,
                                                 headers=headers)
                response = self.upstream_connection.getresponse()
                answer = response.read()
                break
            except (OSError, http.client.HTTPException):
                # The server closed a kept connection: once more on a new one.
                self.upstream_connection.close()
                self.upstream_connection = None
                if attempt == 2:
                    raise
        kept = [(n, v) for n, v in response.getheaders()
                if n.lower() not in HOP_BY_HOP and n.lower() not in OWN]
        if self.command == "HEAD" and response.getheader("Content-Length") is not None:
            kept.append(("Content-Length", response.getheader("Content-Length")))
        return response.status, kept, answer

    def send_head(self, status, headers, length):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        if self.command != "HEAD" or length:
            self.send_header("Content-Length", str(length))
        self.end_headers()

    def answer(self, status, headers, body):
        if self.command == "HEAD":
            self.send_response(status)
            for name, value in headers:
                self.send_header(name, value)
            self.end_headers()
            return
        self.send_head(status, headers, len(body))
        self.wfile.write(body)
        self.wfile.flush()

    def trickle(self, status, headers, body):
        self.send_head(status, headers, len(body))
        self.wfile.flush()
        end = time.monotonic() + self.server.limit
        for i in range(len(body)):
            if time.monotonic() >= end:
                break
            try:
                self.wfile.write(body[i:i + 1])
                self.wfile.flush()
            except OSError:
                break
            time.sleep(self.server.trickle_interval)
        self.close_connection = True

    def hang(self):
        # Waits until the client goes or the limit passes, whichever comes first.
        end = time.monotonic() + self.server.limit
        self.connection.settimeout(0.2)
        while time.monotonic() < end:
            try:
                if not self.connection.recv(4096):
                    break
            except (socket.timeout, ssl.SSLWantReadError):
                continue
            except OSError:
                break
        self.close_connection = True

    def setup(self):
        self.upstream_connection = None
        # For a report of an exception, which the server gets with the request alone.
        self.command, self.path = "-", "-"
        self.request.vistrel_handler = self
        # The handshake runs here, on the connection's thread, so one silent client never
        # holds up the others.
        self.request.settimeout(self.server.limit + 30)
        self.request.do_handshake()
        super().setup()

    def finish(self):
        try:
            super().finish()
        finally:
            if self.upstream_connection is not None:
                self.upstream_connection.close()


class ModeServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, mode, options, server_tls, upstream_tls):
        super().__init__(("127.0.0.1", 0), Handler)
        self.mode = mode
        self.upstream = urllib.parse.urlsplit(options.upstream)
        self.limit = options.limit
        self.trickle_interval = options.trickle_interval
        self.upstream_tls = upstream_tls
        self.socket = server_tls.wrap_socket(self.socket, server_side=True,
                                             do_handshake_on_connect=False)

    def handle_error(self, request, client_address):
        # A client that gives up mid-answer is what several modes are for.
        error = sys.exc_info()[1]
        if not isinstance(error, (OSError, ssl.SSLError)):
            handler = getattr(request, "vistrel_handler", None)
            where = f"{handler.command} {handler.path}" if handler else self.mode
            fault_log.write(f"server-error {where}: {type(error).__name__}: {error}")
            traceback.print_exc(file=sys.stderr)
            sys.stderr.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--upstream", required=True, help="https://127.0.0.1:PORT of lighttpd")
    parser.add_argument("--ca", required=True, help="the authority the upstream is checked by")
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--trickle-interval", type=float, default=1.0)
    parser.add_argument("--limit", type=float, default=60.0,
                        help="seconds a trickle or a hang lasts at most")
    parser.add_argument("--fault-log", help="where each fired fault is told")
    options = parser.parse_args()
    global fault_log
    fault_log = FaultLog(options.fault_log)

    server_tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    server_tls.load_cert_chain(options.cert, options.key)
    # HTTP/1.1 only: the proxy speaks nothing else.
    server_tls.set_alpn_protocols(["http/1.1"])
    upstream_tls = ssl.create_default_context(cafile=options.ca)

    servers = {mode: ModeServer(mode, options, server_tls, upstream_tls) for mode in MODES}
    for server in servers.values():
        threading.Thread(target=server.serve_forever, daemon=True).start()

    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    sys.stdout.write(" ".join(f"{mode}={servers[mode].server_address[1]}" for mode in MODES)
                     + "\n")
    sys.stdout.flush()
    while not stop.wait(1):
        pass
    # Threads of hung or trickling connections are daemons: they end with the process.
    sys.exit(0)


if __name__ == "__main__":
    main()
