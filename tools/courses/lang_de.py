"""German texts (to come)."""
from .lang_en import *  # noqa
