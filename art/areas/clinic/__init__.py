"""The clinic around the patients: title screen, waiting room, surgery, scan, albums and medals."""
