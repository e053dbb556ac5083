"""Finds the sources in content/ and gathers what they declare."""

import importlib.util
import multiprocessing
import os
import sys
import traceback
from pathlib import Path

from . import ContentError, texts
from .cache import digest
from .output import Output, matching_files


def gather(root, cache, jobs):
    return _plain_sources(root, cache) + _Generators(root, cache).run(jobs)


def _plain_sources(root, cache):
    def output(source):
        return Output(root, cache, source, declarations=declarations)

    declarations = []
    output("pictures/").svg_tree("pictures")
    output("files/").copy_tree("files")
    for file in matching_files(root, "server/*.json"):
        out = output(f"server/{file.name}")
        out.server.file(file.name, file.read_bytes())
        if file.name == "catalogue.json":
            out.file("Data/ProductsCache.json", file.read_bytes())
    for language, document in texts.language_files(root, cache).items():
        output(f"texts/{language}/").file(f"Languages/{language}.xml", document)
    return declarations


class _Generators:
    """Runs the Python modules of content/, but for those whose inputs have been seen before.

    A module's inputs are whatever it imported, read or globbed when it last ran.
    """

    def __init__(self, root, cache):
        self._root = root
        self._cache = cache
        self._digests = {}

    def run(self, jobs):
        files = (path.relative_to(self._root) for path in matching_files(self._root, "*/**/*.py"))
        modules = [path.as_posix() for path in files if path.parts[0] != "kit"]
        results = {module: self._recall(module) for module in modules}
        stale = [module for module in modules if results[module] is None]
        if stale:
            # A process for each module, so that none sees another's imports or state.
            with multiprocessing.get_context("fork").Pool(min(jobs, len(stale)), maxtasksperchild=1) as pool:
                results.update(zip(stale, pool.map(self._execute, stale, chunksize=1)))
        return [declaration for module in modules for declaration in results[module]]

    def _recall(self, module):
        inputs = self._cache.recall(self._inputs_question(module))
        return inputs and self._cache.recall(self._result_question(module, inputs))

    def _execute(self, module):
        opened = {}
        self._watch_reads(opened)
        sys.dont_write_bytecode = True
        sys.path.insert(0, str(self._root))
        out = Output(self._root, self._cache, module)
        try:
            code = importlib.import_module(module.removesuffix(".py").replace("/", "."))
            if hasattr(code, "build"):
                code.build(out)
        except ContentError as error:
            raise ContentError(f"{module}: {error}") from None
        except Exception:
            raise ContentError(f"{module} failed:\n{traceback.format_exc()}") from None
        inputs = {"files": sorted(opened), "patterns": sorted(out.patterns)}
        self._digests = opened
        self._cache.remember(self._result_question(module, inputs), out.declarations)
        self._cache.remember(self._inputs_question(module), inputs)
        return out.declarations

    def _watch_reads(self, opened):
        """Digests each file as it is opened, so that an edit during the run cannot poison the cache."""
        prefix = f"{self._root}/"

        def on_event(event, arguments):
            if event == "open" and isinstance(arguments[0], (str, Path)):
                path = os.path.abspath(arguments[0])
                if path.startswith(prefix) and path.endswith(".pyc"):
                    path = importlib.util.source_from_cache(path)
                name = path.removeprefix(prefix)
                if path.startswith(prefix) and name not in opened:
                    opened[name] = None
                    opened[name] = self._read_digest(name)

        sys.addaudithook(on_event)

    def _inputs_question(self, module):
        return ["inputs", module, self._digest(module)]

    def _result_question(self, module, inputs):
        files = {name: self._digest(name) for name in inputs["files"]}
        listings = {
            pattern: [path.relative_to(self._root).as_posix() for path in matching_files(self._root, pattern)]
            for pattern in inputs["patterns"]
        }
        return ["declarations", module, files, listings]

    def _digest(self, name):
        if name not in self._digests:
            self._digests[name] = self._read_digest(name)
        return self._digests[name]

    def _read_digest(self, name):
        path = self._root / name
        return digest(path.read_bytes()) if path.is_file() else None
