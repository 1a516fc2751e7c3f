"""The patients, in the order of their numbers."""

from .cat import CAT
from .child import CHILD
from .cow import COW
from .dog import DOG
from .model import MODEL
from .office_worker import OFFICE_WORKER
from .old_man import OLD_MAN
from .rabbit import RABBIT

CAST = (OFFICE_WORKER, MODEL, OLD_MAN, CHILD, CAT, DOG, RABBIT, COW)
