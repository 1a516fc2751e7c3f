"""Who gets which part of the mouth. Any illnesses may meet in one patient, so they are kept apart here.

Teeth are given by tag: 1 to 8 above and 9 to 16 below, from left to right. Places are in mouth space.
"""

YELLOW = (2, 4, 8)
PLAQUE = (1, 6, 16)
FOOD_GAPS = ((6, 7), (11, 12))
CARIES = (7, 9)
BROKEN = (5, 10)
MISSING = (3, 15)
CROOKED = (11, 12, 13, 14)
CALCULUS = CROOKED  # the crust keeps to the gum line, below the brace
CALCULUS_CRACKS = (11, 14)  # far enough apart for a ring each
WORMS = (1, 16)  # they leave by the biting edge, clear of the plaque

BLISTERS = ((-72, -152), (84, 148))
ABSCESS = (92, -146)
GERMS = ((-104, 24), (108, 18))
BREATH = (0, 10)
BLOOD = ((-30, -140), (-78, 134), (28, 142))
SUCTION_TIP = (56, 30)
