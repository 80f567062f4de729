#!/usr/bin/python3
"""An SFTP server on 127.0.0.1 that misbehaves on purpose, one scenario per flag.

It serves --root for the user "tester" with the password "secret", prints "port N" and
"fingerprint SHA256:..." once it listens, then one line per event the tests count:
"password USER" for each password attempt, "swapped SHA256:..." (with --key-swap, the
key every connection after the first shows), "asked N" (the bytes asked of /endless so far),
"connection" for each connection, and "open PATH", "rename PATH", "remove PATH" for each such
request and "close NAME" (the file's name alone) for each close of a file. With
--endless-folder NAME, the folder /NAME answers each READDIR with 100 new names, for ever.

Each time a scenario actually misbehaves, before the client can see it, a line
"fault NAME DETAIL" (the names are in FAULTS below: "fault flipped page.html.vistrel-temp-..."),
so a test can tell a fault that fired from one that never did. Any exception the server did not
mean to raise (a bug in a scenario, which asyncssh would otherwise send as a plain failure
status) prints "server-error WHERE: TYPE: MESSAGE" there and its traceback on standard error.

A line "drop" on its standard input closes every connection, as a server that ends idle
connections would; "dropped" follows once they are closed.
Runs under Debian's /usr/bin/python3 with python3-asyncssh (2.10).
"""
import argparse
import asyncio
import functools
import inspect
import os
import sys
import traceback
import warnings

# asyncssh's imports warn about ciphers it still offers; the tests read standard error.
warnings.simplefilter("ignore")

import asyncssh
from collections import OrderedDict

USER = "tester"
PASSWORD = "secret"


# The fault lines, by the flag that makes them (--home only sets the login folder, no fault):
FAULTS = {
    "--flip-byte": "flipped NAME (the first byte of an upload's first write XORed with 0xFF)",
    "--fail-close": "close-failed NAME",
    "--cut-after-renames": "cut after rename PATH",
    "--key-swap": "key-swapped connection N",
    "--no-posix-rename": "posix-rename-withheld (once a session starts)",
    "--refuse-root": "root-refused PATH",
    "--refuse-realpath": "realpath-refused PATH",
    "--refuse-plain-rename": "plain-rename-refused PATH",
    "--stall": "stalled read N",
    "--short-reads": "short-read NAME (its first short read)",
    "--no-sizes": "sizes-withheld PATH",
    "--hostile-names": "hostile-name FOLDER",
    "--endless-file": "endless /endless",
    "--oversized-packet": "oversized-packet /oversized",
    "--endless-folder": "endless-folder /NAME (its listing opened), endless-folder-names N (each "
                        "further 100,000 names sent)",
}


def say(line):
    print(line, flush=True)


def fault(name, detail=""):
    say(f"fault {name} {detail}".rstrip())


def server_error(where, error):
    say(f"server-error {where}: {type(error).__name__}: {error}")
    traceback.print_exception(type(error), error, error.__traceback__, file=sys.stderr)
    sys.stderr.flush()


# What a handler raises on purpose (a refusal of a scenario) or what the file system answers;
# asyncssh turns both into the status the client reads.
EXPECTED_ERRORS = (asyncssh.SFTPError, OSError)


def watched(cls):
    """Reports every unexpected exception of the class's own methods before passing it on."""

    def wrap(name, method):
        if inspect.iscoroutinefunction(method):
            @functools.wraps(method)
            async def awaited(*args, **kwargs):
                try:
                    return await method(*args, **kwargs)
                except EXPECTED_ERRORS:
                    raise
                except Exception as error:
                    server_error(f"{cls.__name__}.{name}", error)
                    raise
            return awaited

        @functools.wraps(method)
        def called(*args, **kwargs):
            try:
                return method(*args, **kwargs)
            except EXPECTED_ERRORS:
                raise
            except Exception as error:
                server_error(f"{cls.__name__}.{name}", error)
                raise
        return called

    for name, member in list(vars(cls).items()):
        if inspect.isfunction(member) and (name == "__init__" or not name.startswith("_")):
            setattr(cls, name, wrap(name, member))
    return cls


@watched
class Server(asyncssh.SSHServer):
    # With --key-swap: every connection after the first shows this key instead.
    swapped_key = None
    connections = 0
    # The connections open now, for "drop".
    live = []

    def connection_made(self, conn):
        Server.connections += 1
        self._conn = conn
        Server.live.append(conn)
        say("connection")
        if Server.swapped_key and Server.connections > 1:
            fault("key-swapped", f"connection {Server.connections}")
            # Read once by the connection before its key exchange starts.
            conn._server_host_keys = OrderedDict(
                (alg, Server.swapped_key) for alg in conn._server_host_keys)

    def connection_lost(self, exc):
        if self._conn in Server.live:
            Server.live.remove(self._conn)

    def begin_auth(self, username):
        return True

    def password_auth_supported(self):
        return True

    def validate_password(self, username, password):
        say(f"password {username}")
        return username == USER and password == PASSWORD


class EndlessFile:
    """What /endless opens to: a device that never ends, listed at 10 bytes."""


class EndlessNames(list):
    """What the endless folder's handle holds: 100 new names at each READDIR, and never empty.

    asyncssh reads a handle's names as `names[:128]`, then deletes what it read and ends the
    listing once nothing is left; here a slice makes the next names and nothing is deleted.
    """

    BATCH = 100
    REPORT_EVERY = 100_000

    def __init__(self):
        super().__init__([None])
        self._next = 0
        self._attrs = asyncssh.SFTPAttrs(size=1, permissions=0o100644, uid=1000, gid=1000,
                                         atime=0, mtime=0)

    def __getitem__(self, index):
        first = self._next
        self._next += self.BATCH
        if self._next % self.REPORT_EVERY == 0:
            fault("endless-folder-names", self._next)
        return [asyncssh.SFTPName(b"n%09d" % i, b"-rw-r--r--    1 tester   tester          1 "
                                  b"Jan  1  1970 n%09d" % i, self._attrs)
                for i in range(first, self._next)]

    def __delitem__(self, index):
        pass


def serve_endless_folders(folder):
    """Makes the listing of /FOLDER endless for every session of this server."""
    handler = asyncssh.sftp.SFTPServerHandler
    opendir = handler._packet_handlers[asyncssh.sftp.FXP_OPENDIR]
    endless_path = b"/" + folder.encode()

    async def endless_opendir(self, packet):
        path = packet.get_string()
        packet = asyncssh.packet.SSHPacket(asyncssh.packet.String(path))
        handle = await opendir(self, packet)
        if path.rstrip(b"/") == endless_path:
            fault("endless-folder", endless_path.decode())
            self._dir_handles[handle] = EndlessNames()
        return handle

    handler._packet_handlers[asyncssh.sftp.FXP_OPENDIR] = endless_opendir


def make_sftp_server(options):
    asked = [0]
    reads = [0]
    renames = [0]
    # The files open for writing, whose close may be made to fail.
    writing = set()

    # The files whose reads were made short, each told once.
    shortened = set()

    @watched
    class FaultServer(asyncssh.SFTPServer):
        def __init__(self, chan):
            super().__init__(chan, chroot=options.root.encode())
            if options.no_posix_rename:
                fault("posix-rename-withheld")

        def _refuse_root(self, path):
            if options.refuse_root and path in (b"/", b"/."):
                fault("root-refused", os.fsdecode(path))
                raise asyncssh.SFTPPermissionDenied("not here")

        def map_path(self, path):
            # A login folder: what a relative path names, "." included.
            if options.home and not path.startswith(b"/"):
                path = b"/" + options.home.encode() + b"/" + path
            return super().map_path(path)

        def _renamed(self, newpath):
            say(f"rename {newpath.decode()}")
            renames[0] += 1
            if options.cut_after_renames and renames[0] == options.cut_after_renames:
                fault("cut", f"after rename {newpath.decode()}")
                # After the reply to this rename has been written.
                asyncio.get_running_loop().call_soon(self._chan.close)

        def rename(self, oldpath, newpath):
            if options.refuse_plain_rename:
                fault("plain-rename-refused", os.fsdecode(newpath))
                raise asyncssh.SFTPError(asyncssh.FX_FAILURE, "plain rename refused")
            super().rename(oldpath, newpath)
            self._renamed(newpath)

        def posix_rename(self, oldpath, newpath):
            super().posix_rename(oldpath, newpath)
            self._renamed(newpath)

        def remove(self, path):
            say(f"remove {path.decode()}")
            return super().remove(path)

        def write(self, file_obj, offset, data):
            name = os.fsdecode(os.path.basename(file_obj.name))
            if options.flip_byte and name.startswith(options.flip_byte + ".vistrel-temp-") \
                    and offset == 0 and data:
                fault("flipped", name)
                data = bytes([data[0] ^ 0xFF]) + data[1:]
            return super().write(file_obj, offset, data)

        def _attrs(self, path, attrs):
            if options.no_sizes:
                fault("sizes-withheld", os.fsdecode(path))
                attrs.size = None
            return attrs

        def realpath(self, path):
            if options.refuse_realpath:
                fault("realpath-refused", os.fsdecode(path))
                raise asyncssh.SFTPPermissionDenied("no real paths")
            self._refuse_root(path)
            return super().realpath(path)

        def stat(self, path):
            self._refuse_root(path)
            if path == b"/endless":
                return asyncssh.SFTPAttrs(size=10, permissions=0o100644)
            return self._attrs(path, asyncssh.SFTPAttrs.from_local(super().stat(path)))

        def lstat(self, path):
            self._refuse_root(path)
            return self._attrs(path, asyncssh.SFTPAttrs.from_local(super().lstat(path)))

        def listdir(self, path):
            self._refuse_root(path)
            file = asyncssh.SFTPAttrs(size=1, permissions=0o100644)
            if options.hostile_names:
                # Beside a plain "café", the one entry each folder is named after.
                huge = asyncssh.SFTPAttrs(size=2 ** 63, permissions=0o100644)
                hostile = {
                    b"/slash": (b"a/b", file),
                    b"/nul": (b"a\0b", file),
                    b"/latin1": (b"caf\xe9", file),
                    b"/twins": ("cafe\u0301".encode(), file),
                    b"/empty": (b"", file),
                    b"/control": (b"a\x01b", file),
                    b"/twice": ("caf\u00e9".encode(), file),
                    b"/huge": (b"big", huge),
                    # Legal on this system, a separator on another.
                    b"/backslash": (b"evil\\0.txt", file),
                    # Longer than a local folder can hold; no file stands behind it.
                    b"/long": (b"n" * 300, file),
                }
                if path in hostile:
                    fault("hostile-name", os.fsdecode(path))
                    name, attrs = hostile[path]
                    entries = [(b".", file), (b"..", file), ("caf\u00e9".encode(), file),
                               (name, attrs)]
                    return [asyncssh.SFTPName(name, b"-rw-r--r-- x", attrs)
                            for name, attrs in entries]
            if options.oversized_packet and path == b"/oversized":
                fault("oversized-packet", "/oversized")
                return [asyncssh.SFTPName(b"big", b"-" * (2 * 1024 * 1024), file)]
            names = super().listdir(path)
            if options.no_sizes:
                fault("sizes-withheld", os.fsdecode(path))
                return [asyncssh.SFTPName(name, b"", asyncssh.SFTPAttrs()) for name in names]
            return names

        def open(self, path, pflags, attrs):
            say(f"open {path.decode()}")
            if options.endless_file and path == b"/endless":
                fault("endless", "/endless")
                return EndlessFile()
            file_obj = super().open(path, pflags, attrs)
            if pflags & asyncssh.FXF_WRITE:
                writing.add(file_obj)
            return file_obj

        def close(self, file_obj):
            if isinstance(file_obj, EndlessFile):
                return
            name = os.path.basename(file_obj.name).decode()
            say(f"close {name}")
            super().close(file_obj)
            if file_obj in writing:
                writing.discard(file_obj)
                if options.fail_close and name.startswith(options.fail_close + ".vistrel-temp-"):
                    fault("close-failed", name)
                    raise asyncssh.SFTPError(asyncssh.FX_FAILURE, "could not store the file")

        async def read(self, file_obj, offset, size):
            reads[0] += 1
            if options.stall and reads[0] > 3:
                fault("stalled", f"read {reads[0]}")
                await asyncio.Future()
            if isinstance(file_obj, EndlessFile):
                asked[0] += size
                say(f"asked {asked[0]}")
                return b"\0" * size
            if options.short_reads and size > 1:
                if file_obj not in shortened:
                    shortened.add(file_obj)
                    fault("short-read", os.fsdecode(os.path.basename(file_obj.name)))
                size = max(1, size // 2)
            return super().read(file_obj, offset, size)

    if options.no_posix_rename:
        class Handler(asyncssh.sftp.SFTPServerHandler):
            _extensions = [extension for extension in
                           asyncssh.sftp.SFTPServerHandler._extensions
                           if extension[0] != b"posix-rename@openssh.com"]
        asyncssh.sftp.SFTPServerHandler._extensions = Handler._extensions

    return FaultServer


async def main():
    parser = argparse.ArgumentParser(
        description=__doc__.splitlines()[0], formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="fault lines:\n" + "\n".join(f"  {flag:22} fault {line}"
                                             for flag, line in FAULTS.items()))
    parser.add_argument("--root", required=True)
    # The folder below --root that relative paths start from.
    parser.add_argument("--home")
    # The name of a file whose uploads get their first byte flipped.
    parser.add_argument("--flip-byte")
    # The name of a file whose uploads fail at the close of the written file.
    parser.add_argument("--fail-close")
    # Closes the channel right after the reply to this rename.
    parser.add_argument("--cut-after-renames", type=int, default=0)
    # The name of a folder below --root whose listing never ends.
    parser.add_argument("--endless-folder")
    for flag in ("key-swap", "no-posix-rename", "refuse-root", "stall", "short-reads", "hostile-names",
                 "endless-file", "oversized-packet", "no-sizes", "refuse-realpath",
                 "refuse-plain-rename"):
        parser.add_argument("--" + flag, action="store_true")
    options = parser.parse_args()
    asyncio.get_running_loop().set_exception_handler(
        lambda loop, context: server_error(
            "event loop", context.get("exception") or RuntimeError(context["message"])))
    if options.endless_folder:
        serve_endless_folders(options.endless_folder)
    key = asyncssh.generate_private_key("ssh-ed25519")
    if options.key_swap:
        other = asyncssh.generate_private_key("ssh-ed25519")
        Server.swapped_key = asyncssh.load_keypairs([other])[0]
    listener = await asyncssh.listen(
        "127.0.0.1", 0, server_host_keys=[key], server_factory=Server,
        sftp_factory=make_sftp_server(options), allow_scp=False)
    port = listener.sockets[0].getsockname()[1]
    say(f"port {port}")
    say(f"fingerprint {key.get_fingerprint('sha256')}")
    if options.key_swap:
        say(f"swapped {other.get_fingerprint('sha256')}")
    # Ends with its standard input, so it never outlives the test that started it.
    loop = asyncio.get_running_loop()
    while True:
        line = await loop.run_in_executor(None, sys.stdin.readline)
        if not line:
            break
        if line.strip() == "drop":
            for conn in list(Server.live):
                conn.close()
                await conn.wait_closed()
            say("dropped")
    listener.close()


if __name__ == "__main__":
    asyncio.run(main())
