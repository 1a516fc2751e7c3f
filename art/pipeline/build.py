"""Finds the areas, checks what they yield and writes whatever changed since the last run."""

import hashlib
import importlib
import json
import multiprocessing
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .resource import BuildError, Resource, path_of

PIPELINE = Path(__file__).parent
MANIFEST = ".manifest.json"
SEARCH_PATHS = ("", "common/", "sound/", "particle/")  # where the game looks for a name
PROGRESS_EVERY = 200

_pending = []  # inherited by the forked workers, so that drawings need not be picklable


def discover(only=None):
    """Everything the modules under art/areas yield, or only those whose name holds `only`."""
    for file in sorted((PIPELINE.parent / "areas").rglob("*.py")):
        name = ".".join(file.relative_to(PIPELINE.parent.parent).with_suffix("").parts)
        if not only or only in name:
            module = importlib.import_module(name.removesuffix(".__init__"))
            yield from getattr(module, "resources", tuple)()


def build(resources, out, partial=False):
    """Brings `out` up to date and returns the paths written. A partial build leaves other files alone."""
    catalogue = _Catalogue(resources)
    missing = catalogue.missing(lambda path: partial and (out / path).exists())
    if missing and not partial:
        raise BuildError("\n".join(missing))
    for line in missing:
        print(f"art: warning: {line}", file=sys.stderr)

    built = _read_manifest(out)
    stale = [] if partial else [path for path in built if path not in catalogue.digests]
    changed = [path for path, digest in catalogue.digests.items()
               if built.get(path) != digest or not (out / path).exists()]
    for path in stale + changed:
        built.pop(path, None)
        (out / path).unlink(missing_ok=True)
    errors = []
    try:
        for path, error in _write_all([catalogue.resources[path] for path in changed], out):
            if error:
                errors.append(f"{path}: {error}")
            else:
                built[path] = catalogue.digests[path]
    finally:
        out.mkdir(parents=True, exist_ok=True)
        (out / MANIFEST).write_text(json.dumps(built, indent=0, sort_keys=True))
    if errors:
        raise BuildError("\n".join(errors))
    return changed


class _Catalogue:
    """Every file to build, by path, with a digest of its source and of the code that writes it."""

    def __init__(self, resources):
        self.resources = {}
        self.digests = {}
        self._references = {}
        self._seen = set()
        self._writers = hashlib.sha1(b"".join(file.read_bytes() for file in sorted(PIPELINE.glob("*.py"))))
        for resource in resources:
            self._add(resource)

    def missing(self, is_elsewhere):
        """One line for each name that leads to no file."""
        return [f"{user} names {name}, which nothing builds" for user, name in self._references
                if not any(folder + name in self.digests or is_elsewhere(folder + name)
                           for folder in SEARCH_PATHS)]

    def _add(self, resource):
        if resource in self._seen:
            return
        self._seen.add(resource)
        digest = self._digest(resource)
        if self.digests.setdefault(resource.path, digest) != digest:
            raise BuildError(f"{resource.path} is made twice, with different content")
        self.resources[resource.path] = resource
        for needed in resource.needs():
            self._references[resource.path, path_of(needed)] = None
            if isinstance(needed, Resource):
                self._add(needed)

    def _digest(self, resource):
        digest = self._writers.copy()
        try:
            digest.update(resource.source())
        except BuildError as error:
            raise BuildError(f"{resource.path}: {error}") from None
        return digest.hexdigest()


def _read_manifest(out):
    try:
        return json.loads((out / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def _write_all(resources, out):
    """Writes in parallel, yielding (path, error or None)."""
    if not resources:
        return
    _pending[:] = [(resource, out / resource.path) for resource in resources]
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        for done, result in enumerate(pool.map(_write_one, range(len(resources))), start=1):
            if done % PROGRESS_EVERY == 0:
                print(f"art: {done} of {len(resources)}", flush=True)
            yield result


def _write_one(index):
    resource, target = _pending[index]
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        resource.write(target)
    except BuildError as error:
        target.unlink(missing_ok=True)
        return resource.path, str(error)
    return resource.path, None
