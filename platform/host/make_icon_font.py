"""Builds the console's extended font: each icon is a shape with a letter cut out of it.

Usage: make_icon_font.py LETTER_FONT OUTPUT
"""

import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

# The line has the proportions of the standard font's, and an icon is centred on its capitals.
ASCENT, DESCENT = 800, -200
ADVANCE = 960
CENTRE_X, CENTRE_Y = ADVANCE // 2, 320
RADIUS = 440


def disc(pen):
    """Eight quadratic arcs, clockwise; the points on the curve are implied."""
    reach = RADIUS / math.cos(math.pi / 8)
    angles = [-math.pi / 8 * (2 * i + 1) for i in range(8)]
    corners = [(CENTRE_X + reach * math.cos(a), CENTRE_Y + reach * math.sin(a)) for a in angles]
    pen.qCurveTo(*corners, None)
    pen.closePath()


def triangle(pen):
    pen.moveTo((0, CENTRE_Y - 400))
    pen.lineTo((CENTRE_X, CENTRE_Y + 440))
    pen.lineTo((ADVANCE, CENTRE_Y - 400))
    pen.closePath()


# code point: (shape, letter, the letter's offset from the centre)
ICONS = {
    0xE0E0: (disc, "A", (0, 30)),
    0xE0E1: (disc, "B", (15, 0)),
    0xE150: (triangle, "!", (0, -85)),
}
LETTER_HEIGHT = 480


def icon(letter_font, shape, letter, offset):
    pen = TTGlyphPen(None)
    shape(pen)

    outline = letter_font.getGlyphSet()[letter_font.getBestCmap()[ord(letter)]]
    bounds = BoundsPen(None)
    outline.draw(bounds)
    left, bottom, right, top = bounds.bounds
    scale = LETTER_HEIGHT / (top - bottom)
    x = CENTRE_X + offset[0] - scale * (left + right) / 2
    y = CENTRE_Y + offset[1] - scale * (bottom + top) / 2
    # A contour that runs against the shape's own makes a hole in it.
    outline.draw(TransformPen(ReverseContourPen(pen), (scale, 0, 0, scale, x, y)))
    return pen.glyph()


def main(letter_font_path, output_path):
    letter_font = TTFont(letter_font_path)
    names = {codepoint: f"uni{codepoint:04X}" for codepoint in ICONS}
    glyphs = {".notdef": TTGlyphPen(None).glyph()}
    glyphs |= {names[codepoint]: icon(letter_font, *ICONS[codepoint]) for codepoint in ICONS}

    font = FontBuilder(ASCENT - DESCENT, isTTF=True)
    font.setupGlyphOrder(list(glyphs))
    font.setupCharacterMap(names)
    font.setupGlyf(glyphs)
    font.setupHorizontalMetrics({name: (ADVANCE, glyph.xMin) for name, glyph in glyphs.items()})
    font.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT)
    font.setupNameTable({"familyName": "Console Icons", "styleName": "Regular"})
    font.setupOS2()
    font.setupPost()
    font.save(output_path)


if __name__ == "__main__":
    main(*sys.argv[1:])
