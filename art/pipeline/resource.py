"""The common ground of everything the build writes."""

import json
import shutil
import subprocess
from pathlib import Path


class BuildError(Exception):
    """A mistake in the art or a failing tool, told in words that need no traceback."""


class Resource:
    """One file of the resource folder."""

    def __init__(self, path):
        if not path or path.startswith("/") or ".." in path.split("/"):
            raise BuildError(f"{path!r} is not a path inside the resource folder")
        self.path = path

    def source(self):
        """Bytes that change whenever the file would. Asked for on every run, so they must come cheaply."""
        raise NotImplementedError

    def write(self, target):
        """Makes the file. Unless a subclass has work to do, the source is the file."""
        target.write_bytes(self.source())

    def needs(self):
        """What this file names: resources, which are built with it, or paths that someone else builds."""
        return ()


class Copy(Resource):
    """A file of the build machine, packaged as it is."""

    def __init__(self, path, original):
        super().__init__(path)
        self.original = Path(original)

    def source(self):
        if not self.original.is_file():
            raise BuildError(f"{self.path} is a copy of {self.original}, which is missing")
        status = self.original.stat()
        return f"{self.original} {status.st_size} {status.st_mtime_ns}".encode()

    def write(self, target):
        shutil.copyfile(self.original, target)


def path_of(reference):
    """The path of a resource given as an object or already as a path."""
    return reference.path if isinstance(reference, Resource) else reference


def json_bytes(document):
    """Compact JSON in which resources stand as their paths."""
    return json.dumps(document, default=lambda resource: resource.path, ensure_ascii=False, allow_nan=False,
                      separators=(",", ":")).encode()


def run_tool(*command, stdin=b""):
    """Runs a converter and turns its failure into a BuildError."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BuildError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
