"""Language files."""

import plistlib

from .resource import Resource


class Texts(Resource):
    """The texts of one language, given as {id: text}."""

    def __init__(self, path, texts):
        super().__init__(path)
        self.texts = texts

    def source(self):
        return plistlib.dumps([{"id": key, "info": words} for key, words in self.texts.items()])
