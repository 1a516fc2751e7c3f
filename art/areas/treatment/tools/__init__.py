"""Every tool of the treatment games: catalogue.py lists them, the other modules draw them."""
