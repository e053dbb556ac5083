"""Merges texts/<language>/<area>.toml into one XML document for each language."""

import re
import tomllib
from xml.etree import ElementTree

from . import ContentError
from .cache import digest
from .output import matching_files

FALLBACK_LANGUAGE = "en"
_XML_NAME = re.compile(r"[A-Za-z_][\w.-]*")


def language_files(root, cache):
    """{language: XML text}. A text that a language lacks is given in English."""
    documents = {}
    for language in languages(root):
        files = _files(root, FALLBACK_LANGUAGE) + _files(root, language)
        question = ["texts", [(file.parent.name, digest(file.read_bytes())) for file in files]]
        documents[language] = cache.recall(question) or cache.remember(
            question, _to_xml(read(root, FALLBACK_LANGUAGE) | read(root, language))
        )
    return documents


def languages(root):
    return sorted({file.parent.name for file in _files(root, "*")})


def read(root, language):
    """{(table, ..., key): text} over all the areas of a language."""
    texts, sources = {}, {}
    for file in _files(root, language):
        source = file.relative_to(root)
        try:
            tables = tomllib.loads(file.read_text("utf-8"))
        except tomllib.TOMLDecodeError as error:
            raise ContentError(f"{source}: {error}") from None
        for path, text in _flatten(tables):
            if not isinstance(text, str) or not all(_XML_NAME.fullmatch(name) for name in path):
                raise ContentError(f"{source}: {'.'.join(path)} must be a string under a valid XML name")
            if path in texts:
                raise ContentError(f"the text {'.'.join(path)} comes from both {sources[path]} and {source}")
            texts[path], sources[path] = text, source
    return texts


def _files(root, language):
    return matching_files(root, f"texts/{language}/*.toml")


def _flatten(table, prefix=()):
    for key, value in table.items():
        if isinstance(value, dict):
            yield from _flatten(value, (*prefix, key))
        else:
            yield (*prefix, key), value


def _to_xml(texts):
    elements = {(): ElementTree.Element("container")}

    def element(path):
        if path not in elements:
            elements[path] = ElementTree.SubElement(element(path[:-1]), path[-1])
        return elements[path]

    for path, text in sorted(texts.items()):
        element(path[:-1]).set(path[-1], text)
    ElementTree.indent(elements[()])
    return f'<?xml version="1.0" encoding="UTF-8"?>\n{ElementTree.tostring(elements[()], "unicode")}\n'
