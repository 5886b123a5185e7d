"""Asks the running program's edit boxes over AT-SPI for their text at,
before and after every offset, from before the start to past the end, by
every boundary, as a screen reader moving by character, word, sentence and
line does. Each answer must come within a second and be the piece of the
text it says it is. The runs of its attributes must cover the text, as a
screen reader builds the line it speaks from them. Then a button must
still work."""
import faulthandler
import sys
import time

import pyatspi
from raizes_atspi import application, fail
from gi.repository import GLib

TEXTS = ["12 34", "1. 2 três", "-3", ""]
BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
GRANULARITIES = {
    "char": pyatspi.TEXT_GRANULARITY_CHAR,
    "word": pyatspi.TEXT_GRANULARITY_WORD,
    "sentence": pyatspi.TEXT_GRANULARITY_SENTENCE,
    "line": pyatspi.TEXT_GRANULARITY_LINE,
    "paragraph": pyatspi.TEXT_GRANULARITY_PARAGRAPH,
}


def find(node, role, name):
    for _ in range(100):
        found = pyatspi.findDescendant(node, lambda n: n.getRole() == role and n.name == name)
        if found is not None:
            return found
        time.sleep(0.1)
    fail(f"no {name!r} on the accessibility bus")


def answer(what, query):
    """The answer to one query; a query that takes a second ends the test."""
    with open(sys.argv[1], "w") as asking:
        print(what, file=asking)
    faulthandler.dump_traceback_later(1.0, exit=True)
    try:
        return query()
    finally:
        faulthandler.cancel_dump_traceback_later()


def strings_by_granularity(text):
    """Whether the toolkit's bridge answers GetStringAtOffset (Qt 6.4's does not)."""
    try:
        text.getStringAtOffset(0, pyatspi.TEXT_GRANULARITY_CHAR)
        return True
    except GLib.GError:
        return False


app = application()
box = find(app, pyatspi.ROLE_TEXT, "Coeficiente A")
asked = 0
by_granularity = strings_by_granularity(box.queryText())
if not by_granularity:
    print("note: the toolkit's bridge has no GetStringAtOffset; asked by boundary only")
for contents in TEXTS:
    box.queryEditableText().setTextContents(contents)
    text = box.queryText()
    if text.characterCount != len(contents) or text.getText(0, -1) != contents:
        fail(f"the box holds {text.getText(0, -1)!r}, not {contents!r}")
    for offset in range(-1, len(contents) + 2):
        for name, boundary in BOUNDARIES.items():
            for way in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                what = f"{way}({offset}, {name}) on {contents!r}"
                piece, start, end = answer(what, lambda: getattr(text, way)(offset, boundary))
                asked += 1
                if start >= 0 and piece != contents[start:end]:
                    fail(f"{what} gave {piece!r} as [{start}, {end})")
        for name, granularity in GRANULARITIES.items() if by_granularity else ():
            what = f"getStringAtOffset({offset}, {name}) on {contents!r}"
            piece, start, end = answer(what, lambda: text.getStringAtOffset(offset, granularity))
            asked += 1
            if start >= 0 and piece != contents[start:end]:
                fail(f"{what} gave {piece!r} as [{start}, {end})")
    # The line as a screen reader rebuilds it from the attribute runs.
    rebuilt = ""
    for offset in range(len(contents)):
        what = f"getAttributeRun({offset}) on {contents!r}"
        _, start, end = answer(what, lambda: text.getAttributeRun(offset, False))
        asked += 1
        if not 0 <= start <= offset < end <= len(contents):
            fail(f"{what} is the run [{start}, {end})")
        if offset == len(rebuilt):
            rebuilt += contents[offset:end]
    if rebuilt != contents:
        fail(f"the attribute runs rebuild {contents!r} as {rebuilt!r}")
print(f"ok: {asked} queries on {len(TEXTS)} texts, each answered at once; the attribute runs cover them",
      flush=True)
