"""The treatment screen and its games, and the kit that their trays and close-ups are built from."""
