#!/usr/bin/env python3
"""Puts the web page of the game together in one folder to serve.

The game's files go into packs that the page loads into the browser's file
system: core.pack (the built-in assets, what the build made but the voices,
and the game's own pages) before
the game starts, and voices-<language>.pack, one for each language, of which
the page fetches only the player's. site.json lists every file with its size
(for the loading bar), and the service worker gets the list of the files to
keep and a version that changes with their contents.
"""
import argparse
import hashlib
import json
import pathlib
import shutil
import struct
import sys

MAGIC = b"TVPK"


def pack(out, entries):
    """entries: (path in the file system, source file). Format: MAGIC, the
    index's length (u32, little-endian), the index (JSON: [[path, size]...]),
    then the files' bytes one after another."""
    index = []
    blobs = []
    for target, source in entries:
        data = source.read_bytes()
        index.append([target, len(data)])
        blobs.append(data)
    head = json.dumps(index, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    tmp = out.with_suffix(out.suffix + ".tmp")
    with open(tmp, "wb") as f:
        f.write(MAGIC + struct.pack("<I", len(head)) + head)
        for blob in blobs:
            f.write(blob)
    tmp.replace(out)


def files_under(folder, prefix):
    return [(prefix + "/" + p.relative_to(folder).as_posix(), p)
            for p in sorted(folder.rglob("*")) if p.is_file()]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True, type=pathlib.Path)
    parser.add_argument("--page", required=True, type=pathlib.Path)
    parser.add_argument("--assets", required=True, type=pathlib.Path)
    parser.add_argument("--generated", required=True, type=pathlib.Path)
    parser.add_argument("--docs", required=True, type=pathlib.Path)
    args = parser.parse_args()
    site = args.site
    site.mkdir(parents=True, exist_ok=True)
    for folder in (args.assets / "MapData", args.generated / "Pictures", args.generated / "Sound",
                   args.generated / "Voice", args.docs):
        if not folder.is_dir():
            sys.exit(f"make_site: missing folder {folder}")

    own_pages = sorted(args.docs.glob("*.html"))
    # Everything the build made but the voices (pictures, sounds, and what
    # else its tools make) goes into the core; of the built-in assets, all.
    core = files_under(args.assets, "/assets")
    for folder in sorted(p for p in args.generated.iterdir() if p.is_dir()):
        if folder.name != "Voice":
            core += files_under(folder, "/assets-generated/" + folder.name)
    core += [("/docs/" + p.name, p) for p in own_pages]
    pack(site / "core.pack", core)
    languages = sorted(p.name for p in (args.generated / "Voice").iterdir() if p.is_dir())
    for code in languages:
        folder = args.generated / "Voice" / code
        pack(site / f"voices-{code}.pack", files_under(folder, f"/assets-generated/Voice/{code}"))

    # The game's own pages open in a new tab from docs/.
    (site / "docs").mkdir(exist_ok=True)
    for p in own_pages:
        shutil.copyfile(p, site / "docs" / p.name)
    icons = site / "icons"
    icons.mkdir(exist_ok=True)
    for p in sorted((args.generated / "Pictures" / "Icon").glob("*.png")):
        shutil.copyfile(p, icons / p.name)

    for p in sorted(args.page.iterdir()):
        if p.is_file() and p.name != "sw.js":
            shutil.copyfile(p, site / p.name)

    # Everything the page may fetch, but the service worker itself.
    served = sorted(p for p in site.rglob("*")
                    if p.is_file() and p.name not in ("sw.js", "site.json") and
                    not p.name.endswith(".tmp"))
    sizes = {p.relative_to(site).as_posix(): p.stat().st_size for p in served}
    digest = hashlib.sha256()
    for p in served:
        digest.update(p.relative_to(site).as_posix().encode())
        digest.update(hashlib.sha256(p.read_bytes()).digest())
    version = digest.hexdigest()[:16]
    voices = [f"voices-{code}.pack" for code in languages]
    (site / "site.json").write_text(json.dumps(
        {"version": version, "files": sizes, "voices": voices}, indent=1) + "\n")
    # Kept at once: all but the voices, of which only the player's is fetched
    # (and then kept as it arrives).
    keep = ["./", "site.json"] + [name for name in sizes if name not in voices]
    sw = (args.page / "sw.js").read_text()
    sw = sw.replace("__VERSION__", version).replace("__FILES__", json.dumps(keep, indent=1))
    (site / "sw.js").write_text(sw)


if __name__ == "__main__":
    main()
