"""Mirrors the made files into the build folder."""

import json
import os

from .cache import write_atomically


def install(target, folders, cache):
    """Makes each folder of {folder: {path: digest}} hold exactly its files; gives the number of changes."""
    wanted = {f"{folder}/{path}": blob for folder, files in folders.items() for path, blob in files.items()}
    changes = sum(_remove_strays(target, folder, wanted) for folder in folders)
    record = target / "content-installed.json"
    before = json.loads(record.read_bytes()) if record.exists() else {}
    after = {}
    for path, blob in wanted.items():
        after[path] = _stamp(f"{target}/{path}", blob)
        if after[path] is None or after[path] != before.get(path):
            write_atomically(target / path, cache.get(blob))
            after[path] = _stamp(f"{target}/{path}", blob)
            changes += 1
    if changes:
        write_atomically(record, json.dumps(after).encode())
    return changes


def _stamp(path, blob):
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return None
    return [blob, status.st_size, status.st_mtime_ns]


def _remove_strays(target, folder, wanted):
    removed = 0
    for parent, _, names in os.walk(target / folder, topdown=False):
        relative = os.path.relpath(parent, target)
        for name in names:
            if f"{relative}/{name}" not in wanted:
                os.remove(f"{parent}/{name}")
                removed += 1
        if not os.listdir(parent):
            os.rmdir(parent)
    return removed
