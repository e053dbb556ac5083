"""The content-addressed store that every checkout on a machine shares."""

import hashlib
import json
import os
import tempfile
from pathlib import Path


def digest(data):
    return hashlib.blake2b(data, digest_size=16).hexdigest()


def write_atomically(path, data):
    """Readers see the old file or the whole new one, however many writers there are."""
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".partial-")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
        os.fchmod(handle, 0o644)
    os.replace(temporary, path)


def default_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tezmo" / "content"


class Cache:
    """Holds blobs under their own digest, and answers under the digest of their question.

    Questions and answers are JSON values that never hold an absolute path. The salt stands for the
    tools, so that another builder or rasteriser does not see this one's answers.
    """

    def __init__(self, folder, salt):
        self._folder = folder
        self._salt = salt

    def put(self, data):
        name = digest(data)
        path = self._path("blobs", name)
        if not os.path.exists(path):
            write_atomically(Path(path), data)
        return name

    def get(self, name):
        with open(self._path("blobs", name), "rb") as file:
            return file.read()

    def remember(self, question, answer):
        write_atomically(Path(self._answer_path(question)), json.dumps(answer).encode())
        return answer

    def recall(self, question):
        try:
            with open(self._answer_path(question), "rb") as file:
                return json.loads(file.read())
        except (FileNotFoundError, ValueError):
            return None

    def _answer_path(self, question):
        return self._path("answers", digest(json.dumps([self._salt, question], sort_keys=True).encode()))

    def _path(self, kind, name):
        return f"{self._folder}/{kind}/{name[:2]}/{name[2:]}"
