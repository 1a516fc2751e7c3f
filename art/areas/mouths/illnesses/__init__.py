"""One module for each illness; its build(mouth) makes the group that the mouth view shows or hides."""
