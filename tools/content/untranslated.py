#!/usr/bin/python3
"""Lists the English texts that the other languages lack."""

from pathlib import Path

from builder import texts

CONTENT = Path(__file__).resolve().parents[2] / "content"


def main():
    english = texts.read(CONTENT, texts.FALLBACK_LANGUAGE)
    for language in texts.languages(CONTENT):
        for path in sorted(english.keys() - texts.read(CONTENT, language).keys()):
            print(f"{language}: {'.'.join(path)} = {english[path]!r}")


if __name__ == "__main__":
    main()
