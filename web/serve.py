#!/usr/bin/env python3
"""Serves the game's page (build-web/site) for a browser on this machine, or
over HTTPS for a phone on the same network."""
import argparse
import http.server
import ipaddress
import os
import pathlib
import socket
import ssl
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript",
                             ".webmanifest": "application/manifest+json",
                             ".pack": "application/octet-stream"})

    def end_headers(self):
        # Always the newest build; the service worker keeps the files offline.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def network_address():
    """The address other machines of the network reach this one at."""
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(("192.0.2.1", 9))  # no packet is sent
        return probe.getsockname()[0]
    except OSError:
        return "127.0.0.1"
    finally:
        probe.close()


def certificate(folder, address):
    """A self-made certificate for `address`, made once and kept."""
    folder.mkdir(parents=True, exist_ok=True)
    key, cert = folder / f"{address}.key", folder / f"{address}.crt"
    if not cert.exists() or not key.exists():
        ipaddress.ip_address(address)  # only an address goes into the command
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "365",
                        "-subj", "/CN=tuvrel on this network",
                        "-addext", f"subjectAltName=IP:{address},IP:127.0.0.1",
                        "-keyout", str(key), "-out", str(cert)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        key.chmod(0o600)
    return cert, key


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--https", action="store_true")
    parser.add_argument("--port", type=int)
    args = parser.parse_args()
    folder = pathlib.Path(args.folder).resolve()
    if not (folder / "index.html").exists():
        sys.exit(f"serve: {folder} holds no built page (scripts/web --build makes it)")
    host = network_address() if args.https else "127.0.0.1"
    handler = lambda *a, **k: Handler(*a, directory=str(folder), **k)
    ports = [args.port] if args.port else [8443 if args.https else 8080, 0]
    server = None
    for port in ports:
        try:
            server = http.server.ThreadingHTTPServer((host, port), handler)
            break
        except OSError as error:
            if port == ports[-1]:
                sys.exit(f"serve: cannot listen on {host}:{port}: {error}")
    scheme = "http"
    if args.https:
        cert, key = certificate(folder.parent / "certificate", host)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    print(f"Open {scheme}://{host}:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
