#!/usr/bin/python3
"""The maker's site for tests: an HTTPS server on 127.0.0.1 that gives scripted answers, for
the update check's and the feedback's tests.

At start it makes a test CA and a server certificate with openssl in --dir (ca.pem is the
authority to trust; the certificate names --name, "IP:127.0.0.1" unless told otherwise),
listens on a port the kernel chooses and prints that port as the first line on standard
output.

Each request takes the next answer from standard input, one JSON object per line, waiting
for one if none is queued:
  {"status": 200, "headers": {"Content-Type": "application/json"}, "body": "{...}",
   "filler": 0, "delay": 0, "redirect": null, "stall": false, "endless": false}
"body_hex" gives the body as raw bytes instead; "filler" appends that many spaces to it;
"delay" waits that many seconds before answering; "redirect" sends the status with a
Location header; "stall" sends the headers and a first byte of the body, then nothing more
until the client goes; "endless" sends body bytes until the client goes; "trickle" sends the
body one byte every that many seconds; "silence" answers nothing until the client goes;
"cut_headers" sends half a status line and closes; "trickle_all" sends the whole answer, status
line and headers included, one byte every that many seconds. Content-Length is sent unless
"stall", "endless" or "trickle".

The server exits when standard input closes. It prints one JSON line per accepted connection,
{"connection": <count so far>}, and, before answering, one per request, with its whole body
read first (Base64):
  {"request": "GET /version.php HTTP/1.1", "headers": [["Host", "..."], ...], "body": ""}
Each misbehaviour an answer asks for prints, as it begins and before the client can see it,
{"fault": NAME, "request": "GET /version.php HTTP/1.1"}, NAME being delayed, redirected,
filled, stalled, endless, trickled, silent, cut-headers or trickled-all. An exception the
server did not mean to raise (a refused handshake or a client gone is no such exception)
prints {"server-error": "WHERE: TYPE: MESSAGE"}, and its traceback on standard error.
"""
import argparse
import base64
import http.server
import json
import os
import queue
import ssl
import subprocess
import sys
import threading
import time
import traceback

answers = queue.Queue()
output_lock = threading.Lock()
connections = 0


def emit(line):
    with output_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def server_error(where, error):
    emit(json.dumps({"server-error": f"{where}: {type(error).__name__}: {error}"}))
    traceback.print_exception(type(error), error, error.__traceback__, file=sys.stderr)
    sys.stderr.flush()


def read_answers():
    for line in sys.stdin:
        line = line.strip()
        if line:
            try:
                answers.put(json.loads(line))
            except ValueError as error:
                server_error("answer " + line, error)
    # The test closed its end, or ended without doing so: the server never outlives it.
    os._exit(0)


def make_certificates(folder, name):
    def openssl(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True)

    ca_key, ca = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    key, csr = os.path.join(folder, "server.key"), os.path.join(folder, "server.csr")
    cert, ext = os.path.join(folder, "server.pem"), os.path.join(folder, "server.ext")
    curve = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    openssl("req", "-x509", *curve, "-keyout", ca_key, "-out", ca, "-days", "2",
            "-subj", "/CN=Vistrel test authority",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    openssl("req", *curve, "-keyout", key, "-out", csr, "-subj", "/CN=Vistrel test server")
    with open(ext, "w") as f:
        f.write(f"subjectAltName={name}\nbasicConstraints=CA:FALSE\n"
                "extendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial",
            "-out", cert, "-days", "2", "-extfile", ext)
    return cert, key


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def setup(self):
        # The handshake runs here, on the connection's thread, so that a client refusing the
        # certificate neither blocks the listener nor goes uncounted.
        self.request.do_handshake()
        super().setup()

    def fault(self, name):
        emit(json.dumps({"fault": name, "request": self.requestline}))

    def handle_one(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        body_in = self.rfile.read(length) if length > 0 else b""
        emit(json.dumps({"request": self.requestline,
                         "headers": [[k, v] for k, v in self.headers.items()],
                         "body": base64.b64encode(body_in).decode("ascii")}))
        answer = answers.get()
        # As each misbehaviour begins, in the order they act.
        for member, name in (("delay", "delayed"), ("redirect", "redirected"),
                             ("filler", "filled"), ("stall", "stalled"), ("endless", "endless"),
                             ("trickle", "trickled"), ("silence", "silent"),
                             ("cut_headers", "cut-headers"), ("trickle_all", "trickled-all")):
            if answer.get(member):
                self.fault(name)
        time.sleep(answer.get("delay", 0))
        try:
            if answer.get("silence"):
                while self.connection.recv(1):
                    pass
                self.close_connection = True
                return
            if answer.get("cut_headers"):
                self.wfile.write(b"HTTP/1.1 2")
                self.wfile.flush()
                self.close_connection = True
                return
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            self.close_connection = True
            return
        body = answer.get("body", "").encode("utf-8", "surrogateescape")
        if "body_hex" in answer:
            body = bytes.fromhex(answer["body_hex"])
        body += b" " * answer.get("filler", 0)
        if answer.get("trickle_all"):
            self.trickle_all(answer, body)
            return
        self.send_response(answer.get("status", 200))
        for key, value in answer.get("headers", {}).items():
            self.send_header(key, value)
        if answer.get("redirect"):
            self.send_header("Location", answer["redirect"])
        streams = answer.get("stall") or answer.get("endless") or answer.get("trickle")
        if not streams:
            self.send_header("Content-Length", str(len(body)))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        try:
            if answer.get("endless"):
                while True:
                    self.wfile.write(b" " * 4096)
                    self.wfile.flush()
            elif answer.get("trickle"):
                for byte in body:
                    self.wfile.write(bytes([byte]))
                    self.wfile.flush()
                    time.sleep(answer["trickle"])
            elif answer.get("stall"):
                self.wfile.write(b"{")
                self.wfile.flush()
                # Until the client gives up and closes.
                while self.connection.recv(1):
                    pass
            else:
                self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            self.close_connection = True

    def trickle_all(self, answer, body):
        head = (f"HTTP/1.1 {answer.get('status', 200)} Answer\r\n"
                f"Content-Length: {len(body)}\r\nConnection: close\r\n\r\n").encode("ascii")
        self.close_connection = True
        try:
            for byte in head + body:
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(answer["trickle_all"])
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass

    do_GET = handle_one
    do_HEAD = handle_one
    do_POST = handle_one


class CountingServer(http.server.ThreadingHTTPServer):
    """Counts every TCP connection, before TLS, so a test can tell "never contacted" from
    "refused at the handshake"."""

    def get_request(self):
        global connections
        sock, address = self.socket.accept()
        with output_lock:
            connections += 1
            count = connections
        emit(json.dumps({"connection": count}))
        return self.context.wrap_socket(sock, server_side=True,
                                        do_handshake_on_connect=False), address

    def handle_error(self, request, client_address):
        # A refused handshake or a client gone mid-request is part of the tests, not news.
        error = sys.exc_info()[1]
        if not isinstance(error, (OSError, ssl.SSLError)):
            server_error("request", error)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--name", default="IP:127.0.0.1")
    options = parser.parse_args()
    cert, key = make_certificates(options.dir, options.name)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server = CountingServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.context = context
    threading.Thread(target=read_answers, daemon=True).start()
    emit(str(server.server_address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
