#!/usr/bin/python3
"""A loopback FTP server that misbehaves on request, for the FTP connection's tests.

It serves one folder to one user with pyftpdlib on 127.0.0.1, on a port the kernel chooses,
and prints that port as the first line on standard output once it accepts connections.
Explicit TLS (AUTH TLS, PBSZ, PROT) is offered and never required. It runs until SIGTERM.

  --root DIR --user U --password P   the served folder and its one user, who may do anything
  --cert PEM --key PEM               the server certificate (signed by the test's CA) and key
  --log FILE                         every command received, one per line as it came, with
                                     PASS's argument shown as ***; "CONNECT" for each new
                                     control connection, so a test can count logins

Scenarios (any may be combined):

  --reply-421-on-command N   the N-th command over the server's life, on any connection,
                             gets "421" and its control connection is closed
  --fail-mlsd K=ACTION,...   the K-th MLSD over the server's life fails: ACTION is 421 (reply
                             421, close the control connection), drop-control (close it with no
                             reply) or drop-data (send half of the listing's first block, then
                             close the data and the control connection)
  --drop-data-on-retr        RETR sends half of the file's first block, closes the data
                             connection and replies 426
  --stall-retr               RETR sends one small block, then nothing, and keeps both
                             connections open (other connections are still served)
  --flip-byte-on-retr        RETR sends the file with its middle byte XORed with 0x01
  --endless-retr N           the N-th RETR over the server's life and every later one send the
                             file, then zero bytes without end
  --trickle-mlsd             MLSD sends valid, uniquely named lines without end, 3 bytes a
                             second
  --no-mlsd                  MLSD (and MLST) answered "500 Unknown command." and left out of FEAT
  --listing-bytes N          every MLSD sends exactly N bytes of valid, uniquely named lines,
                             made block by block
  --mlsd-raw FILE            every MLSD sends the bytes of FILE unchanged
  --refuse-auth-tls          AUTH answered 534, so a client that requires TLS stops there
  --refuse-passive           EPSV and PASV answered "425 Can't open data connection."
  --max-connections N        a control connection beyond N open at once gets "421 Too many
                             connections." and is closed ("REFUSED" in the log)
  --transfer-log FILE        one line per RETR or STOR whose data starts flowing: the command
                             and how many transfers of that command run at that moment, this one
                             included ("RETR 3")
  --refuse-data-on-stor N    the N-th STOR over the server's life gets "425 Can't open data
                             connection." and its passive data connection is closed unused
  --drop-all-after-upload N  once the N-th upload has been stored, every connection is dropped
                             without a reply and no new connection is accepted
  --flip-byte-on-stor        every stored file gets its middle byte XORed with 0x01
  --flip-byte-on-stor-of NAME  the same for a stored file whose last path component begins
                             with NAME, byte for byte; other files are stored as sent
  --data-cert PEM --data-key PEM   data connections present this certificate and key instead of
                             the control connection's (a session the client offers from the
                             control connection is unknown there)
  --refuse-rnfr NAME         RNFR of an item whose last path component is NAME, byte for byte
                             (no Unicode normalisation), gets "550 Not allowed."; other
                             renames go through

SIGUSR1 closes every control connection without a reply, as a server that ends idle
connections does, and prints "dropped" on standard output once they are closed; the server
goes on accepting.

Each time a scenario actually misbehaves, before the client can see it, the server prints a
line "fault NAME DETAIL" on standard output (served paths as the client names them):

  replied-421 COMMAND (command N)     --reply-421-on-command
  mlsd-failed K=ACTION                --fail-mlsd (drop-data once the half block has gone out)
  dropped-data RETR PATH              --drop-data-on-retr
  stalled RETR PATH                   --stall-retr
  flipped RETR PATH                   --flip-byte-on-retr, as the flipped byte goes out
  endless-retr PATH                   --endless-retr, once the file's own bytes have gone
  trickle-mlsd FOLDER                 --trickle-mlsd, at the listing's first bytes (FOLDER:
                                      MLSD's argument)
  mlsd-unknown MLSD|MLST              --no-mlsd
  listing-generated N                 --listing-bytes
  listing-raw N                       --mlsd-raw (N: its size)
  auth-refused ARGUMENT               --refuse-auth-tls
  passive-refused EPSV|PASV           --refuse-passive
  connection-refused                  --max-connections
  data-refused STOR PATH              --refuse-data-on-stor
  dropped-all after upload N          --drop-all-after-upload
  flipped STOR PATH                   --flip-byte-on-stor, --flip-byte-on-stor-of
  data-certificate                    --data-cert, as a data connection's handshake starts
  rnfr-refused PATH                   --refuse-rnfr

An exception the server did not mean to raise (pyftpdlib logs it and closes the connection)
prints "server-error WHERE: MESSAGE" there too, and its traceback on standard error.
"""

import argparse
import logging
import os
import signal
import socket
import sys
import traceback
from dataclasses import dataclass, field

from OpenSSL import SSL
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer

MLSD_ACTIONS = ("421", "drop-control", "drop-data")
STALLED_BLOCK_BYTES = 4096


@dataclass
class Faults:
    reply_421_on_command: int = 0
    mlsd: dict = field(default_factory=dict)  # K -> action
    drop_data_on_retr: bool = False
    stall_retr: bool = False
    flip_byte_on_retr: bool = False
    endless_retr: int = 0
    trickle_mlsd: bool = False
    no_mlsd: bool = False
    listing_bytes: int = None
    mlsd_raw: bytes = None
    refuse_auth_tls: bool = False
    refuse_passive: bool = False
    max_connections: int = 0
    refuse_data_on_stor: int = 0
    drop_all_after_upload: int = 0
    flip_byte_on_stor: bool = False
    flip_byte_on_stor_of: str = None
    refuse_rnfr: str = None


class CommandLog:
    """Starts the file afresh; each line is flushed at once, so a test can read it while we run."""

    def __init__(self, path):
        self._file = open(path, "w", encoding="utf-8", errors="backslashreplace") if path else None

    def write(self, line):
        if self._file:
            self._file.write(line + "\n")
            self._file.flush()


def fault(name, detail=""):
    print(f"fault {name} {detail}".rstrip(), flush=True)


class ServerErrors(logging.Handler):
    """pyftpdlib logs every exception a handler did not catch, then closes its connection."""

    def __init__(self):
        super().__init__(level=logging.ERROR)

    def emit(self, record):
        text = record.getMessage()
        if record.exc_info:
            text += "\n" + "".join(traceback.format_exception(*record.exc_info))
        lines = [line for line in text.splitlines() if line.strip()]
        print(f"server-error {record.name}: {lines[-1] if lines else '?'}", flush=True)


def drop(channel):
    """Closes a connection at once: no TLS close_notify, nothing more sent after what is queued."""
    sock = channel.socket
    shutdown = getattr(sock, "sock_shutdown", None) or sock.shutdown  # pyOpenSSL or plain
    try:
        shutdown(socket.SHUT_RDWR)
    except OSError:
        pass
    channel.close()


class BytesProducer:
    """Hands out a byte string a block at a time, as pyftpdlib's producers do."""

    def __init__(self, data, block=65536):
        self._data, self._offset, self._block = data, 0, block

    def more(self):
        chunk = self._data[self._offset:self._offset + self._block]
        self._offset += len(chunk)
        return chunk


class GeneratedListing:
    """Exactly `size` bytes of MLSD lines "type=file;size=1; f<number><padding>\\r\\n".

    Every line is LINE bytes long except the last, which takes the remainder in its padding;
    a size below one line is a single shorter line. Lines are made a block at a time, so a
    listing of 64 MiB never exists in memory whole.
    """

    LINE = 128
    PREFIX = b"type=file;size=1; f"
    SHORTEST = len(PREFIX) + 10 + 2
    LINES_PER_BLOCK = 512

    def __init__(self, size):
        if 0 < size < self.SHORTEST:
            raise ValueError(f"a listing needs 0 or at least {self.SHORTEST} bytes")
        full, extra = divmod(size, self.LINE)
        self._count = max(full, 1) if size else 0
        last = self.LINE + extra if full else size
        self._suffix = self._padding(self.LINE)
        self._last_suffix = self._padding(last)
        self._next = 0

    def _padding(self, length):
        return b"x" * (length - self.SHORTEST) + b"\r\n"

    def more(self):
        end = min(self._next + self.LINES_PER_BLOCK, self._count)
        block = [b"%s%010d%s" % (self.PREFIX, i, self._suffix) for i in range(self._next, end)]
        if end == self._count and block:
            block[-1] = b"%s%010d%s" % (self.PREFIX, end - 1, self._last_suffix)
        self._next = end
        return b"".join(block)


class FlippingProducer:
    """Passes another producer's bytes on with the byte at `index` XORed with 0x01, calling
    `flipping` as it does."""

    def __init__(self, inner, index, flipping):
        self._inner, self._index, self._flipping = inner, index, flipping

    def more(self):
        chunk = self._inner.more()
        if 0 <= self._index < len(chunk):
            self._flipping()
            flipped = bytearray(chunk)
            flipped[self._index] ^= 0x01
            chunk = bytes(flipped)
        self._index -= len(chunk)
        return chunk


class CutShortProducer:
    """Passes on half of another producer's first block, then calls `cut` instead of ending.

    The data channel asks for more only once everything handed out so far is in the socket,
    so `cut` runs after that half has gone out.
    """

    def __init__(self, inner, cut):
        self._inner, self._cut, self._started = inner, cut, False

    def more(self):
        if self._started:
            self._cut()
            return b""
        self._started = True
        chunk = self._inner.more()
        return chunk[:len(chunk) // 2]


class EndlessProducer:
    """Passes another producer's bytes on, then zero bytes for ever; `ended` runs once, when the
    inner producer has nothing more."""

    BLOCK = b"\0" * 65536

    def __init__(self, inner, ended):
        self._inner, self._ended = inner, ended

    def more(self):
        if self._inner is not None:
            chunk = self._inner.more()
            if chunk:
                return chunk
            self._inner = None
            self._ended()
        return self.BLOCK


class TrickledListing:
    """Valid MLSD lines without end, "type=file;size=1; t<number>\\r\\n", a few bytes at a time."""

    def __init__(self):
        self._pending, self._next = b"", 0

    def take(self, count):
        while len(self._pending) < count:
            self._pending += b"type=file;size=1; t%010d\r\n" % self._next
            self._next += 1
        chunk, self._pending = self._pending[:count], self._pending[count:]
        return chunk


TRICKLE_BYTES = 3
TRICKLE_INTERVAL = 1.0


class FaultDTPHandler(TLS_DTPHandler):
    # The context of --data-cert, when given.
    data_context = None

    def secure_connection(self, ssl_context):
        if self.data_context is not None:
            fault("data-certificate")
            ssl_context = self.data_context
        super().secure_connection(ssl_context)

    def enable_receiving(self, type, cmd):
        self.cmd_channel.transfer_started(cmd)
        super().enable_receiving(type, cmd)

    def close(self):
        # Before the base class replies 226, so that a client that goes on at once is not
        # counted twice.
        if not self._closed:
            self.cmd_channel.transfer_ended()
        super().close()

    def readable(self):
        # pyftpdlib 1.5.7 closes a data connection that becomes readable before its transfer
        # command, which cuts off curl: it starts the TLS handshake as soon as it connects.
        # A stalled transfer reads too, to notice the client hanging up.
        return self._ssl_accepting or self.cmd_channel.stalling or super().readable()

    def initiate_send(self):
        super().initiate_send()
        if self.cmd_channel.stalling and not self.producer_fifo and not self._closed:
            # Nothing more will be sent: wait only for the client to hang up, rather than
            # spinning on a socket that stays writable.
            self._wanted_io_events = self.ioloop.READ
            self.modify_ioloop_events(self.ioloop.READ)

    def close_when_done(self):
        # A stalled transfer never ends: what was pushed goes out and the socket stays open.
        if not self.cmd_channel.stalling:
            super().close_when_done()


class FaultHandler(TLS_FTPHandler):
    """pyftpdlib's TLS handler with each scenario as a small override; state spans connections."""

    dtp_handler = FaultDTPHandler
    # Every RETR goes through the producers below, which sendfile() would bypass.
    use_sendfile = False
    faults = Faults()
    command_log = CommandLog(None)
    transfer_log = CommandLog(None)
    commands_received = 0
    retr_received = 0
    mlsd_received = 0
    stor_received = 0
    uploads_stored = 0
    live_connections = 0
    running = {"RETR": 0, "STOR": 0}
    # The served folder, to tell files by the paths the client gave.
    served_root = "/"
    # per connection
    stalling = False
    mlsd_fault = None
    mlsd_number = 0
    listed = None
    counted = False
    transfer = None

    def on_connect(self):
        if self.faults.max_connections and \
                FaultHandler.live_connections >= self.faults.max_connections:
            self.command_log.write("REFUSED")
            fault("connection-refused")
            self.respond("421 Too many connections.")
            self.close_when_done()
            return
        FaultHandler.live_connections += 1
        self.counted = True
        if self.faults.no_mlsd:
            # FEAT advertises MLST facts whenever MLST or MLSD is a known command.
            self.proto_cmds = {
                name: command for name, command in self.proto_cmds.items()
                if name not in ("MLSD", "MLST")}
        self.command_log.write("CONNECT")

    def pre_process_command(self, line, cmd, arg):
        if self._closed or self._closing:
            return  # a line that came in behind the one we hung up on
        self.command_log.write(f"{cmd} ***" if cmd == "PASS" else line)
        FaultHandler.commands_received += 1
        if FaultHandler.commands_received == self.faults.reply_421_on_command:
            fault("replied-421", f"{cmd} (command {FaultHandler.commands_received})")
            return self.hang_up_with_421()
        if cmd == "MLSD":
            self.listed = arg
            FaultHandler.mlsd_received += 1
            self.mlsd_number = FaultHandler.mlsd_received
            self.mlsd_fault = self.faults.mlsd.get(self.mlsd_number)
            if self.mlsd_fault in ("421", "drop-control"):
                fault("mlsd-failed", f"{self.mlsd_number}={self.mlsd_fault}")
            if self.mlsd_fault == "421":
                return self.hang_up_with_421()
            if self.mlsd_fault == "drop-control":
                return drop(self)
        if self.faults.no_mlsd and cmd in ("MLSD", "MLST"):
            fault("mlsd-unknown", cmd)
            return self.respond("500 Unknown command.")
        if cmd == "STOR":
            FaultHandler.stor_received += 1
            if FaultHandler.stor_received == self.faults.refuse_data_on_stor:
                fault("data-refused", f"STOR {arg}")
                self.refuse_data_connection()
                return self.respond("425 Can't open data connection.")
        if cmd == "RNFR" and self.faults.refuse_rnfr is not None and \
                arg.rstrip("/").rpartition("/")[2] == self.faults.refuse_rnfr:
            fault("rnfr-refused", arg)
            return self.respond("550 Not allowed.")
        super().pre_process_command(line, cmd, arg)

    def refuse_data_connection(self):
        if self._dtp_acceptor is not None:
            self._dtp_acceptor.close()
            self._dtp_acceptor = None
        if self.data_channel is not None:
            drop(self.data_channel)
            self.data_channel = None

    def close(self):
        if self.counted:
            FaultHandler.live_connections -= 1
            self.counted = False
        self.transfer_ended()
        super().close()

    def transfer_started(self, cmd):
        if cmd in self.running and self.transfer is None:
            self.transfer = cmd
            FaultHandler.running[cmd] += 1
            self.transfer_log.write(f"{cmd} {FaultHandler.running[cmd]}")

    def transfer_ended(self):
        if self.transfer is not None:
            FaultHandler.running[self.transfer] -= 1
            self.transfer = None

    def served_path(self, path):
        return "/" + os.path.relpath(os.path.realpath(path), self.served_root)

    def on_file_received(self, file):
        flips = self.faults.flip_byte_on_stor or (
            self.faults.flip_byte_on_stor_of is not None and
            os.path.basename(file).startswith(self.faults.flip_byte_on_stor_of))
        if flips and os.path.getsize(file):
            fault("flipped", f"STOR {self.served_path(file)}")
            flip_middle_byte(file)
        FaultHandler.uploads_stored += 1
        if FaultHandler.uploads_stored == self.faults.drop_all_after_upload:
            fault("dropped-all", f"after upload {FaultHandler.uploads_stored}")
            for channel in list(self.ioloop.socket_map.values()):
                if isinstance(channel, FTPServer):
                    channel.close()
                else:
                    drop(channel)

    def hang_up_with_421(self):
        self.respond("421 Service not available, closing control connection.")
        self.close_when_done()

    def ftp_AUTH(self, line):
        if self.faults.refuse_auth_tls:
            fault("auth-refused", line)
            return self.respond("534 Request denied for policy reasons.")
        super().ftp_AUTH(line)

    def ftp_EPSV(self, line):
        if self.faults.refuse_passive:
            fault("passive-refused", "EPSV")
            return self.respond("425 Can't open data connection.")
        super().ftp_EPSV(line)

    def ftp_PASV(self, line):
        if self.faults.refuse_passive:
            fault("passive-refused", "PASV")
            return self.respond("425 Can't open data connection.")
        super().ftp_PASV(line)

    def push_dtp_data(self, data, isproducer=False, file=None, cmd=None):
        # pyftpdlib's RETR and MLSD have checked the path and built their producer; the
        # scenarios change only what goes out on the data connection.
        if cmd == "MLSD" and self.faults.trickle_mlsd:
            self.stalling = True
            fault("trickle-mlsd", self.listed)
            listing = TrickledListing()
            data, isproducer = listing.take(TRICKLE_BYTES), False
            self.ioloop.call_later(TRICKLE_INTERVAL, self.trickle, listing)
        elif cmd == "MLSD":
            data = self.mlsd_body(data)
            if self.mlsd_fault == "drop-data":
                data = CutShortProducer(data, self.drop_data_and_control)
        elif cmd == "RETR":
            self.transfer_started(cmd)
            served = self.served_path(file.name)
            FaultHandler.retr_received += 1
            if self.faults.endless_retr and \
                    FaultHandler.retr_received >= self.faults.endless_retr:
                data = EndlessProducer(data, lambda: fault("endless-retr", served))
            if self.faults.flip_byte_on_retr:
                data = FlippingProducer(data, os.fstat(file.fileno()).st_size // 2 - file.tell(),
                                        lambda: fault("flipped", f"RETR {served}"))
            if self.faults.stall_retr:
                fault("stalled", f"RETR {served}")
                self.stalling = True
                data, isproducer = data.more()[:STALLED_BLOCK_BYTES], False
            elif self.faults.drop_data_on_retr:
                data = CutShortProducer(data, lambda: self.drop_data_with_426(served))
        super().push_dtp_data(data, isproducer=isproducer, file=file, cmd=cmd)

    def trickle(self, listing):
        channel = self.data_channel
        if self._closed or channel is None or channel._closed:
            return  # the client hung up
        channel.push(listing.take(TRICKLE_BYTES))
        self.ioloop.call_later(TRICKLE_INTERVAL, self.trickle, listing)

    def mlsd_body(self, listing):
        if self.faults.mlsd_raw is not None:
            fault("listing-raw", str(len(self.faults.mlsd_raw)))
            return BytesProducer(self.faults.mlsd_raw)
        if self.faults.listing_bytes is not None:
            fault("listing-generated", str(self.faults.listing_bytes))
            return GeneratedListing(self.faults.listing_bytes)
        return listing

    def drop_data_with_426(self, served):
        fault("dropped-data", f"RETR {served}")
        drop(self.data_channel)
        self.respond("426 Connection closed; transfer aborted.")

    def drop_data_and_control(self):
        fault("mlsd-failed", f"{self.mlsd_number}=drop-data")
        drop(self.data_channel)
        drop(self)


def flip_middle_byte(path):
    with open(path, "r+b") as stored:
        size = os.fstat(stored.fileno()).st_size
        if size:
            stored.seek(size // 2)
            byte = stored.read(1)[0]
            stored.seek(size // 2)
            stored.write(bytes([byte ^ 0x01]))


def parse_mlsd_faults(text):
    faults = {}
    for item in filter(None, text.split(",")):
        number, _, action = item.partition("=")
        if not number.isdigit() or int(number) < 1 or action not in MLSD_ACTIONS:
            raise argparse.ArgumentTypeError(
                f"expected K=ACTION with ACTION one of {', '.join(MLSD_ACTIONS)}: {item!r}")
        faults[int(number)] = action
    return faults


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--log")
    parser.add_argument("--reply-421-on-command", type=int, default=0, metavar="N")
    parser.add_argument("--fail-mlsd", type=parse_mlsd_faults, default={}, metavar="SPEC")
    parser.add_argument("--drop-data-on-retr", action="store_true")
    parser.add_argument("--stall-retr", action="store_true")
    parser.add_argument("--flip-byte-on-retr", action="store_true")
    parser.add_argument("--endless-retr", type=int, default=0, metavar="N")
    parser.add_argument("--trickle-mlsd", action="store_true")
    parser.add_argument("--no-mlsd", action="store_true")
    body = parser.add_mutually_exclusive_group()
    body.add_argument("--listing-bytes", type=int, metavar="N")
    body.add_argument("--mlsd-raw", metavar="FILE")
    parser.add_argument("--refuse-auth-tls", action="store_true")
    parser.add_argument("--refuse-passive", action="store_true")
    parser.add_argument("--max-connections", type=int, default=0, metavar="N")
    parser.add_argument("--transfer-log")
    parser.add_argument("--refuse-data-on-stor", type=int, default=0, metavar="N")
    parser.add_argument("--drop-all-after-upload", type=int, default=0, metavar="N")
    parser.add_argument("--flip-byte-on-stor", action="store_true")
    parser.add_argument("--flip-byte-on-stor-of", metavar="NAME")
    parser.add_argument("--data-cert", metavar="PEM")
    parser.add_argument("--data-key", metavar="PEM")
    parser.add_argument("--refuse-rnfr", metavar="NAME")
    arguments = parser.parse_args(argv)
    if arguments.listing_bytes is not None:
        try:
            GeneratedListing(arguments.listing_bytes)
        except ValueError as error:
            parser.error(f"--listing-bytes: {error}")
    return arguments


def main(argv):
    arguments = parse_arguments(argv)
    mlsd_raw = None
    if arguments.mlsd_raw is not None:
        with open(arguments.mlsd_raw, "rb") as raw:
            mlsd_raw = raw.read()
    FaultHandler.faults = Faults(
        reply_421_on_command=arguments.reply_421_on_command,
        mlsd=arguments.fail_mlsd,
        drop_data_on_retr=arguments.drop_data_on_retr,
        stall_retr=arguments.stall_retr,
        flip_byte_on_retr=arguments.flip_byte_on_retr,
        endless_retr=arguments.endless_retr,
        trickle_mlsd=arguments.trickle_mlsd,
        no_mlsd=arguments.no_mlsd,
        listing_bytes=arguments.listing_bytes,
        mlsd_raw=mlsd_raw,
        refuse_auth_tls=arguments.refuse_auth_tls,
        refuse_passive=arguments.refuse_passive,
        max_connections=arguments.max_connections,
        refuse_data_on_stor=arguments.refuse_data_on_stor,
        drop_all_after_upload=arguments.drop_all_after_upload,
        flip_byte_on_stor=arguments.flip_byte_on_stor,
        flip_byte_on_stor_of=arguments.flip_byte_on_stor_of,
        refuse_rnfr=arguments.refuse_rnfr)
    FaultHandler.served_root = os.path.realpath(arguments.root)
    FaultHandler.command_log = CommandLog(arguments.log)
    FaultHandler.transfer_log = CommandLog(arguments.transfer_log)
    FaultHandler.certfile = arguments.cert
    FaultHandler.keyfile = arguments.key
    FaultHandler.get_ssl_context()  # a bad certificate or key fails here, not at the first AUTH
    if arguments.data_cert:
        context = SSL.Context(FaultHandler.ssl_protocol)
        context.use_certificate_chain_file(arguments.data_cert)
        context.use_privatekey_file(arguments.data_key or arguments.data_cert)
        FaultDTPHandler.data_context = context
    authorizer = DummyAuthorizer()
    authorizer.add_user(arguments.user, arguments.password, arguments.root, perm="elradfmwMT")
    FaultHandler.authorizer = authorizer

    def stop(signum, frame):
        raise SystemExit(0)  # serve_forever closes every connection on its way out

    signal.signal(signal.SIGTERM, stop)
    config_logging(level=logging.WARNING)
    logging.getLogger("pyftpdlib").addHandler(ServerErrors())
    server = FTPServer(("127.0.0.1", 0), FaultHandler)

    def drop_connections():
        for handler in list(server.ioloop.socket_map.values()):
            if isinstance(handler, FaultHandler):
                handler.close()
        print("dropped", flush=True)

    def drop(signum, frame):
        # At once: a call scheduled on the loop would wait for its poll to end, which an idle
        # server only does at its next timer. The signal comes while the test's client waits,
        # so the loop is in its poll, where nothing of it is half done.
        drop_connections()

    signal.signal(signal.SIGUSR1, drop)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main(sys.argv[1:])
