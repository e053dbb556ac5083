"""The build from end to end: declarations, jobs, files, installation."""

import contextlib
import fcntl
import json
import shutil
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import PIL

from . import ContentError, makers, sources
from .cache import Cache, digest
from .install import install
from .output import ASSETS, PACKAGE_PREFIX, SERVER


@dataclass
class Job:
    """One recipe, the source to blame for it, and where its files go."""

    source: str
    destination: str
    recipe: dict

    def pictures(self):
        single = [self.recipe["picture"]] if "picture" in self.recipe else []
        return [*single, *self.recipe.get("frames", {}).values(), *self.recipe.get("glyphs", {}).values()]

    @contextlib.contextmanager
    def blamed(self):
        try:
            yield
        except ContentError as error:
            raise ContentError(f"{self.source}: {self.recipe['path']}: {error}") from None


def build(root, target, cache_folder, workers):
    """Brings the target folder's content up to date and gives the number of files written or removed."""
    cache = Cache(cache_folder, _tools_fingerprint())
    target.mkdir(parents=True, exist_ok=True)
    with open(target / "content.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        jobs, packages = _plan(sources.gather(root.resolve(), cache, workers))
        files = _Files(cache, workers)
        files.make(jobs)
        files.make(_package_jobs(packages, files.by_destination, cache))
        return install(target, {name: files.by_destination[name] for name in (ASSETS, SERVER)}, cache)


def _tools_fingerprint():
    code = [path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))]
    programs = []
    for name in ("rsvg-convert", "lame"):
        if not (program := shutil.which(name)):
            raise ContentError(f"{name} is not installed; see packages.txt")
        status = Path(program).stat()
        programs.append([status.st_size, status.st_mtime])
    return [digest(b"".join(code)), programs, PIL.__version__]


def _plan(declarations):
    """Gives the jobs, with frames joined into their sheets, and the packages' records."""
    jobs, sheets, packages, owners = [], {}, [], {}
    for recipe in declarations:
        source, destination = recipe.pop("source"), recipe.pop("destination")
        if recipe["kind"] == "package":
            _claim(owners, f"the record of {destination}", source)
            packages.append(recipe["record"])
        elif recipe["kind"] == "frame":
            _claim(owners, f"the frame {recipe['name']} of {destination}/{recipe['path']}", source)
            blank = {"kind": "sheet", "path": recipe["path"], "texture": ".png", "halve": True, "frames": {}}
            sheet = sheets.setdefault((destination, recipe["path"]), Job(source, destination, blank)).recipe
            sheet["frames"][recipe["name"]] = recipe["picture"]
            sheet["halve"] &= recipe["halve"]
            if recipe["texture"] == ".jpg":
                sheet["texture"] = ".jpg"
        else:
            jobs.append(Job(source, destination, recipe))
    return [*sheets.values(), *jobs], packages


def _claim(owners, thing, source):
    if thing in owners:
        raise ContentError(f"{thing} comes from both {owners[thing]} and {source}")
    owners[thing] = source


def _package_jobs(records, files, cache):
    described = {PACKAGE_PREFIX + record["id"] for record in records}
    if undescribed := sorted(files.keys() - described - {ASSETS, SERVER}):
        raise ContentError(f"no source gives the type of {', '.join(undescribed)}")
    index = [{**record, "file": f"{record['id']}.zip"} for record in sorted(records, key=lambda r: r["id"])]
    listing = cache.put(json.dumps(index, indent=1).encode() + b"\n")
    recipes = [{"kind": "file", "path": "packages/index.json", "data": listing}]
    for record in index:
        entries = files[PACKAGE_PREFIX + record["id"]]
        recipes.append({"kind": "archive", "path": f"packages/{record['file']}", "entries": entries})
    return [Job("the packages", SERVER, recipe) for recipe in recipes]


class _Files:
    """Every file made so far, as {destination: {path: digest}}."""

    def __init__(self, cache, workers):
        self.by_destination = defaultdict(dict)
        self._cache = cache
        self._workers = workers
        self._owners = {}

    def make(self, jobs):
        results = [self._recall(job) for job in jobs]
        missing = [job for job, result in zip(jobs, results) if result is None]
        # Threads are enough: the time goes to child processes and to Pillow. Pictures come first, so that
        # the frames of one large sheet are spread over all the workers.
        pictures = {str(picture): (job, picture) for job in missing for picture in job.pictures()}
        with ThreadPoolExecutor(self._workers) as pool:
            list(pool.map(lambda pair: self._rasterise(*pair), pictures.values()))
            made = pool.map(self._make, missing)
            for job, result in zip(jobs, results):
                for path, blob in (result or next(made)).items():
                    _claim(self._owners, f"{job.destination}/{path}", job.source)
                    self.by_destination[job.destination][path] = blob

    def _recall(self, job):
        if job.recipe["kind"] == "file":
            return {job.recipe["path"]: job.recipe["data"]}
        return self._cache.recall(job.recipe)

    def _rasterise(self, job, picture):
        with job.blamed():
            makers.rasterise(self._cache, picture)

    def _make(self, job):
        with job.blamed():
            files = makers.make(self._cache, job.recipe)
        return self._cache.remember(job.recipe, {path: self._cache.put(data) for path, data in files.items()})
