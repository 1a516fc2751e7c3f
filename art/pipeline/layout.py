"""Layouts: a tree of nodes and, if it moves, a timeline."""

from .resource import BuildError, Resource, json_bytes


class Layout(Resource):
    """A .csb file. Its root is a plain node()."""

    def __init__(self, path, root, timeline=None):
        super().__init__(path)
        if root.kind != "node":
            raise BuildError(f"the root of {path} must be a plain node")
        self.root = root
        self.timeline = timeline

    def needs(self):
        return self.root.references() + (self.timeline.references() if self.timeline else [])

    def source(self):
        return json_bytes(self.document())

    def document(self):
        document = {"root": self.root.document()}
        if self.timeline:
            document["timeline"] = self.timeline.document(self.root)
        return document
