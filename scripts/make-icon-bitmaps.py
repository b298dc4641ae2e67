#!/usr/bin/env python3
"""Draws Mervan's icon bitmaps into data/Bitmaps/: for every icon key a small
16 x 16 picture "<key>_s.bmp" and a large 32 x 32 one "<key>_l.bmp", 24-bit BMP.

Each family of icons has its own shape and colour (files, display modes, users,
editing, moves, tree leaves, entity kinds, materials, variables, languages, tools,
3D view, windows, colours, network elements, miscellaneous); within a family the
first letter of the icon's own name is written in a small pixel font, so that
the members differ. The background is silver (192, 192, 192), the colour the
small image list treats as transparent. Also the explorer's two state images,
"<key>.bmp", on red. Standard library only.
"""

import os
import struct

SILVER = (192, 192, 192)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

# The icon keys, in the order of the icon table (one bitmap pair per key).
KEYS = [
    "mrv_misc_erro", "mrv_file_xnew", "mrv_file_open", "mrv_file_save", "mrv_file_quit", "mrv_disp_larg",
    "mrv_disp_smal", "mrv_disp_list", "mrv_disp_repo", "mrv_disp_full", "mrv_disp_cbox", "mrv_user_mini",
    "mrv_user_medi", "mrv_user_maxi", "mrv_user_rese", "mrv_edit_xnew", "mrv_edit_cut1", "mrv_edit_copy",
    "mrv_move_toup", "mrv_leaf_stud", "mrv_leaf_bibm", "mrv_leaf_site", "mrv_leaf_buil", "mrv_leaf_graf",
    "mrv_otyp_fars", "mrv_otyp_weat", "mrv_otyp_zone", "mrv_otyp_volu", "mrv_otyp_wall", "mrv_otyp_wind",
    "mrv_otyp_treg", "mrv_otyp_hreg", "mrv_otyp_vreg", "mrv_otyp_preg", "mrv_otyp_body", "mrv_otyp_ligh",
    "mrv_otyp_equi", "mrv_mate_bmat", "mrv_mate_glas", "mrv_mate_xgas", "mrv_mate_liqu", "mrv_mate_pain",
    "mrv_mate_xpcm", "mrv_misc_info", "mrv_misc_prin", "mrv_misc_xrun", "mrv_misc_rept", "mrv_misc_help",
    "mrv_vari_temp", "mrv_vari_powe", "mrv_vari_acti", "mrv_vari_angl", "mrv_vari_perc", "mrv_vari_xach",
    "mrv_vari_thec", "mrv_vari_effi", "mrv_lang_fran", "mrv_lang_grtb", "mrv_lang_germ", "mrv_lang_ital",
    "mrv_lang_span", "mrv_tool_fcnv", "mrv_tool_dynw", "mrv_disp_palt", "mrv_disp_tree", "mrv_vari_meta",
    "mrv_vari_clot", "mrv_vari_tair", "mrv_vari_hrel", "mrv_vari_rcls", "mrv_vari_shad", "mrv_vw3D_sele",
    "mrv_vw3D_rot1", "mrv_vw3D_rot2", "mrv_vw3D_dmsl", "mrv_vw3D_dmwr", "mrv_vw3D_dmpt", "mrv_vw3D_dmsi",
    "mrv_vw3D_viex", "mrv_vw3D_viey", "mrv_vw3D_viez", "mrv_vw3D_vief", "mrv_tool_b3DI", "mrv_tool_b3DO",
    "mrv_tool_b3DV", "mrv_vari_fdif", "mrv_vari_fdir", "mrv_vari_pair", "mrv_vari_frat", "mrv_vari_fdat",
    "mrv_vari_trad", "mrv_vari_tsky", "mrv_vari_tres", "mrv_vari_wins", "mrv_vari_wind", "mrv_otyp_wale",
    "mrv_otyp_wali", "mrv_otyp_slae", "mrv_otyp_slai", "mrv_otyp_dooe", "mrv_otyp_dooi", "mrv_wind_clos",
    "mrv_wind_quit", "mrv_colo_banw", "mrv_colo_bkbl", "mrv_colo_bkwh", "mrv_colo_bkgr", "mrv_enet_node",
    "mrv_move_todn",
]

# A 3 x 5 pixel font: five rows of three bits, top row first.
GLYPHS = {
    "a": "010101111101101", "b": "110101110101110", "c": "011100100100011", "d": "110101101101110",
    "e": "111100110100111", "f": "111100110100100", "g": "011100101101011", "h": "101101111101101",
    "i": "111010010010111", "j": "001001001101010", "k": "101101110101101", "l": "100100100100111",
    "m": "101111111101101", "n": "110101101101101", "o": "010101101101010", "p": "110101110100100",
    "q": "010101101110011", "r": "110101110101101", "s": "011100010001110", "t": "111010010010010",
    "u": "101101101101111", "v": "101101101101010", "w": "101101111111101", "x": "101101010101101",
    "y": "101101010010010", "z": "111001010100111", "1": "010110010010111", "2": "110001010100111",
    "3": "110001010001110", "d3": "111001011001111",
}


class Canvas:
    """A square picture drawn on a 16-unit grid, scaled to its size."""

    def __init__(self, size):
        self.size = size
        self.scale = size // 16
        self.pixels = [[SILVER] * size for _ in range(size)]

    def dot(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Fills grid cells x0..x1, y0..y1 (inclusive)."""
        s = self.scale
        for y in range(y0 * s, (y1 + 1) * s):
            for x in range(x0 * s, (x1 + 1) * s):
                self.dot(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.rect(x0, y0, x1, y0, colour)
        self.rect(x0, y1, x1, y1, colour)
        self.rect(x0, y0, x0, y1, colour)
        self.rect(x1, y0, x1, y1, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            self.rect(x, y, x, y, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r:
                    self.rect(x, y, x, y, colour)

    def glyph(self, letter, x0, y0, colour):
        bits = GLYPHS.get(letter)
        if bits is None:
            return
        for row in range(5):
            for col in range(3):
                if bits[row * 3 + col] == "1":
                    self.rect(x0 + col, y0 + row, x0 + col, y0 + row, colour)

    def bmp(self):
        """The picture as a 24-bit BMP file: rows bottom-up, blue-green-red."""
        row_size = (self.size * 3 + 3) // 4 * 4
        data = bytearray()
        for y in range(self.size - 1, -1, -1):
            row = bytearray()
            for r, g, b in self.pixels[y]:
                row += bytes((b, g, r))
            row += b"\0" * (row_size - len(row))
            data += row
        header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
        info = struct.pack("<IiiHHIIiiII", 40, self.size, self.size, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        return header + info + bytes(data)


# Family shapes; each leaves the lower-right area free for the member's letter.
def draw_file(c, colour):
    c.rect(2, 1, 10, 14, WHITE)
    c.frame(2, 1, 10, 14, colour)
    c.line(8, 1, 10, 3, colour)
    for y in (4, 6, 8):
        c.rect(4, y, 8, y, colour)


def draw_display(c, colour):
    c.rect(1, 2, 14, 10, colour)
    c.rect(2, 3, 13, 9, WHITE)
    c.rect(6, 11, 9, 12, colour)
    c.rect(4, 13, 11, 13, colour)


def draw_user(c, colour):
    c.disc(6, 4, 3, colour)
    c.rect(2, 9, 10, 14, colour)


def draw_edit(c, colour):
    c.line(2, 13, 11, 2, colour)
    c.line(3, 13, 12, 3, colour)
    c.rect(1, 13, 2, 14, BLACK)


def draw_move(c, colour, down):
    """An arrow pointing up, or down."""
    for i in range(6):
        y = 13 - i if down else 2 + i
        c.rect(7 - i, y, 8 + i, y, colour)
    if down:
        c.rect(5, 2, 10, 7, colour)
    else:
        c.rect(5, 8, 10, 13, colour)


def draw_leaf(c, colour):
    c.rect(3, 3, 3, 12, BLACK)
    c.rect(3, 12, 8, 12, BLACK)
    c.rect(3, 6, 8, 6, BLACK)
    c.disc(10, 5, 3, colour)
    c.disc(10, 11, 2, colour)


def draw_entity(c, colour):
    for i in range(6):
        c.rect(7 - i, 1 + i, 7 + i, 1 + i, colour)
    c.rect(2, 7, 12, 14, colour)
    c.rect(4, 9, 6, 14, WHITE)


def draw_material(c, colour):
    for i, y in enumerate((2, 5, 8, 11)):
        shade = tuple(min(255, v + 40 * (i % 2)) for v in colour)
        c.rect(1, y, 14, y + 2, shade)
    c.frame(1, 2, 14, 13, BLACK)


def draw_variable(c, colour):
    c.rect(1, 1, 1, 14, BLACK)
    c.rect(1, 14, 14, 14, BLACK)
    points = [(2, 11), (4, 7), (6, 9), (8, 3), (10, 6), (13, 4)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        c.line(x0, y0, x1, y1, colour)


def draw_tool(c, colour):
    c.disc(7, 7, 5, colour)
    for x, y in ((7, 0), (7, 14), (0, 7), (14, 7)):
        c.rect(x - 1 if x else 0, y - 1 if y else 0, x + 1 if x < 14 else 15, y + 1 if y < 14 else 15, colour)
    c.disc(7, 7, 2, SILVER)


def draw_view3d(c, colour):
    c.frame(1, 5, 10, 14, colour)
    c.frame(5, 1, 14, 10, colour)
    for (x0, y0), (x1, y1) in (((1, 5), (5, 1)), ((10, 5), (14, 1)), ((1, 14), (5, 10)), ((10, 14), (14, 10))):
        c.line(x0, y0, x1, y1, colour)


def draw_window(c, colour):
    c.rect(1, 1, 14, 14, WHITE)
    c.frame(1, 1, 14, 14, colour)
    c.rect(1, 1, 14, 3, colour)


def draw_network(c, colour):
    c.line(3, 3, 12, 12, BLACK)
    c.line(3, 12, 12, 3, BLACK)
    c.disc(7, 7, 3, colour)
    for x, y in ((2, 2), (13, 13), (2, 13), (13, 2)):
        c.disc(x, y, 1, colour)


def draw_misc(c, colour):
    c.disc(7, 7, 6, colour)
    c.disc(7, 7, 4, WHITE)


def draw_error(c):
    c.rect(1, 1, 14, 14, WHITE)
    c.frame(1, 1, 14, 14, (255, 0, 0))
    c.line(3, 3, 12, 12, (255, 0, 0))
    c.line(3, 12, 12, 3, (255, 0, 0))
    c.line(4, 3, 13, 12, (255, 0, 0))
    c.line(4, 12, 13, 3, (255, 0, 0))


FLAGS = {
    "fran": ("vertical", ((0, 35, 149), WHITE, (237, 41, 57))),
    "ital": ("vertical", ((0, 146, 70), WHITE, (206, 43, 55))),
    "germ": ("horizontal", (BLACK, (221, 0, 0), (255, 206, 0))),
    "span": ("horizontal", ((170, 21, 27), (241, 191, 0), (170, 21, 27))),
}


def draw_flag(c, name):
    if name == "grtb":
        blue, red = (1, 33, 105), (200, 16, 46)
        c.rect(0, 2, 15, 13, blue)
        c.line(0, 2, 15, 13, WHITE)
        c.line(0, 13, 15, 2, WHITE)
        c.rect(0, 6, 15, 9, WHITE)
        c.rect(6, 2, 9, 13, WHITE)
        c.rect(0, 7, 15, 8, red)
        c.rect(7, 2, 8, 13, red)
        return
    direction, colours = FLAGS[name]
    if direction == "horizontal":
        # Spain's middle band is twice as high as the others.
        bands = ((2, 5), (6, 9), (10, 13)) if name != "span" else ((2, 4), (5, 10), (11, 13))
        for (y0, y1), colour in zip(bands, colours):
            c.rect(0, y0, 15, y1, colour)
    else:
        for i, colour in enumerate(colours):
            c.rect(i * 5 + (1 if i else 0), 2, i * 5 + 5 if i < 2 else 15, 13, colour)
    c.frame(0, 2, 15, 13, BLACK)


SWATCHES = {
    "banw": (BLACK, WHITE),
    "bkbl": (BLACK, BLACK),
    "bkwh": (WHITE, WHITE),
    "bkgr": ((230, 230, 230), (230, 230, 230)),
}


def draw_swatch(c, name):
    left, right = SWATCHES[name]
    c.rect(1, 1, 7, 14, left)
    c.rect(8, 1, 14, 14, right)
    c.frame(1, 1, 14, 14, (128, 128, 128))


FAMILIES = {
    "file": (draw_file, (0, 0, 200)),
    "disp": (draw_display, (0, 128, 128)),
    "user": (draw_user, (230, 120, 0)),
    "edit": (draw_edit, (128, 0, 128)),
    "leaf": (draw_leaf, (0, 160, 0)),
    "otyp": (draw_entity, (140, 80, 30)),
    "mate": (draw_material, (120, 90, 60)),
    "vari": (draw_variable, (220, 0, 0)),
    "tool": (draw_tool, (80, 80, 80)),
    "vw3D": (draw_view3d, (0, 0, 128)),
    "wind": (draw_window, (0, 0, 100)),
    "enet": (draw_network, (200, 0, 200)),
    "misc": (draw_misc, (0, 100, 200)),
}


def member_letter(name):
    if name.startswith("3D"):
        return "d3"
    first = name[0].lower()
    # A leading x only pads a short name: the letter after it names the member.
    if first == "x" and len(name) > 1:
        return name[1].lower()
    return first


def draw(key, size):
    c = Canvas(size)
    _, family, name = key.split("_", 2)
    if key == "mrv_misc_erro":
        draw_error(c)
        return c
    if family == "lang":
        draw_flag(c, name)
        return c
    if family == "colo":
        draw_swatch(c, name)
        return c
    if family == "move":
        draw_move(c, (0, 100, 0), name == "todn")
        return c
    shape, colour = FAMILIES[family]
    shape(c, colour)
    # The member's letter on a white patch in the lower-right corner.
    c.rect(11, 9, 15, 15, WHITE)
    c.glyph(member_letter(name), 12, 10, BLACK)
    # The fourth letter of the name tells apart members that share the first.
    if len(name) == 4 and family in ("vari", "otyp", "vw3D", "disp", "user", "misc", "tool"):
        tint = (sum(map(ord, name)) * 37) % 200
        c.rect(11, 15, 15, 15, (tint, 255 - tint, (tint * 3) % 256))
    return c


# The explorer's two state images, 16 x 16 on red, the colour its state image list treats
# as transparent: state 1 an empty box, state 2 the box with a dot.
RED = (255, 0, 0)
STATE_IMAGES = ["mrv_state_1", "mrv_state_2"]


def draw_state(number):
    c = Canvas(16)
    c.pixels = [[RED] * 16 for _ in range(16)]
    c.rect(3, 3, 12, 12, WHITE)
    c.frame(3, 3, 12, 12, (64, 64, 64))
    if number == 2:
        c.rect(6, 6, 9, 9, (0, 0, 160))
    return c


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(top, "data", "Bitmaps")
    os.makedirs(folder, exist_ok=True)
    for key in KEYS:
        for suffix, size in (("_s.bmp", 16), ("_l.bmp", 32)):
            with open(os.path.join(folder, key + suffix), "wb") as file:
                file.write(draw(key, size).bmp())
    for number, key in enumerate(STATE_IMAGES, start=1):
        with open(os.path.join(folder, key + ".bmp"), "wb") as file:
            file.write(draw_state(number).bmp())


if __name__ == "__main__":
    main()
