"""The decoration and show screens: their rooms, trays and lists, and the photo panel."""
