"""Turns the sources in content/ into the game's asset folder and the stand-in backend's content."""


class ContentError(Exception):
    """A fault in the sources, worded for the person who wrote them."""
