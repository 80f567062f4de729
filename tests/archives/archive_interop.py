"""Opens a container written by Vistrel and writes one of its own, with the Python
cryptography package, so that the format is checked against an independent reader.

usage: archive_interop.py PASSWORD IN_CONTAINER OUT_PLAIN OUT_CONTAINER NEW_PLAIN_TEXT"""
import os
import struct
import sys

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC

MAGIC = b"Vistrel-Encrypted\n"


def key(password, salt, rounds):
    return PBKDF2HMAC(hashes.SHA256(), 32, salt, rounds).derive(password)


def main():
    password = sys.argv[1].encode("utf-8")
    data = open(sys.argv[2], "rb").read()
    assert data.startswith(MAGIC) and data[18:20] == b"\x01\x01"
    (rounds,) = struct.unpack(">I", data[20:24])
    header, nonce, sealed = data[:40], data[40:52], data[52:]
    plain = AESGCM(key(password, data[24:40], rounds)).decrypt(nonce, sealed, header)
    open(sys.argv[3], "wb").write(plain)

    salt, nonce = os.urandom(16), os.urandom(12)
    header = MAGIC + b"\x01\x01" + struct.pack(">I", 600000) + salt
    sealed = AESGCM(key(password, salt, 600000)).encrypt(nonce, sys.argv[5].encode(), header)
    open(sys.argv[4], "wb").write(header + nonce + sealed)


main()
