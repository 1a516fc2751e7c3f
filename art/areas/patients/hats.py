"""The eight hats, in head units. None rises above y -172, or it would reach the coin panel on a tablet."""

from dataclasses import dataclass

from art.kit import palette as c
from art.kit.shapes import sparkles, star, tooth
from art.kit.svg import circle, curve, group, mirrored, oval_outline, path, polar

from .strokes import bow, flat, flower, gem, puffs, shine, solid, spot, symmetric


@dataclass(frozen=True)
class Hat:
    """A hat in three layers."""

    crown: str
    trim: str       # over the crown
    back: str = ""  # behind the head; the hat must look whole without it


def _pompom(fill):
    return puffs(fill, *((*polar(13, turn), 8.5) for turn in range(0, 360, 45)), (0, 0, 13))


def _cap():
    dome = solid(symmetric("M0-142C66-142 108-112 108-58L0-66"), c.RED,
                 flat(symmetric("M0-142C40-136 58-106 58-60L0-60"), c.PAPER),
                 mirrored(curve("M6-142C40-136 58-106 58-70", c.shade(c.RED, 0.3), 2)),
                 shine("M-92-88Q-86-110-66-122"))
    peak = solid(symmetric("M0-80C50-80 98-72 114-56Q120-44 106-45C70-56 40-50 0-50"), c.NAVY,
                 shine("M-76-66Q-46-73-14-73", 3, 0.35))
    return Hat(circle(0, -143, 8, c.NAVY) + dome + peak, group(star(21), at=(0, -106)))


def _party_hat():
    stripes = curve("M-50-106L50-124M-50-130L50-148M-50-154L50-172", c.LEMON, 11)
    cone = solid("M4-160L48-92Q0-78-46-92Z", c.MINT, stripes)
    frill = puffs(c.ROSE, *((x, -85 - x * x / 260, 10) for x in range(-45, 46, 15)))
    streamers = curve("M6-162C34-174 34-148 54-154Q66-156 68-142", c.SKY, 4)
    return Hat(streamers + cone + frill, group(_pompom(c.ROSE), at=(4, -158), scale=0.62))


def _sun_hat():
    straw, weave = "#FFE19A", "#EDBD62"
    brim = solid(symmetric("M0-104C70-104 134-84 136-56C136-36 104-40 88-48Q50-62 0-62"), straw,
                 mirrored(curve("M0-71Q60-72 96-58Q114-50 122-56", weave, 2.2, stroke_dasharray="7 6")))
    dome = solid(symmetric("M0-152C56-152 84-126 86-80Q44-86 0-84"), straw,
                 curve("M-60-126Q0-136 60-126", weave, 2.2, stroke_dasharray="7 6"),
                 path("M-96-100Q0-116 96-100V-70H-96Z", c.SKY))
    flowers = group(flower(17, c.WHITE), at=(-30, -96)) + group(flower(25, c.ROSE, c.LEMON), at=(-64, -98))
    ribbons = solid("M96-60C122-30 112-6 132 16L118 14L114 28C96 2 104-24 84-50Z", c.SKY)
    return Hat(brim + dome, flowers, ribbons)


def _bobble_hat():
    zigzag = "M-110-104" + "l11-12l11 12" * 10
    dome = solid(symmetric("M0-146C64-146 104-112 106-64L0-70"), c.SKY, curve(zigzag, c.WHITE, 5),
                 *(spot(x, -130, 3.5, 3.5, c.LEMON) for x in range(-44, 45, 22)))
    ribs = "".join(f"M{x}-100V-40" for x in range(-104, 105, 13))
    cuff = solid(symmetric("M0-92C50-92 90-84 108-74Q118-60 111-44Q108-40 102-43C80-54 44-60 0-60"), c.ROSE,
                 curve(ribs, c.shade(c.ROSE), 2.4))
    return Hat(dome + cuff, group(_pompom(c.WHITE), at=(0, -150)))


def _pirate_hat():
    scarf = solid(symmetric("M0-110L96-92Q108-72 108-46C80-56 44-58 0-58"), c.RED,
                  *(spot(x, -66 + x * x / 900, 3, 3, c.WHITE) for x in range(-90, 91, 30)))
    outline = symmetric("M0-166C44-166 56-124 92-118Q118-114 136-124C138-92 118-70 92-72Q44-80 0-76")
    felt = solid(outline, "#615078", curve(outline, c.GOLD, 13))
    bone = curve("M-34 0H34", c.WHITE, 5) + mirrored(spot(35, y, 4, 4, c.WHITE) for y in (-3, 3))
    bones = mirrored(group(bone, at=(0, -114), rotate=22))
    knot = solid("M100-56C120-62 134-50 136-36Q120-34 110-46C122-34 122-20 116-10Q100-24 100-56Z", c.RED)
    return Hat(scarf + felt, bones + group(tooth(mood="smile"), at=(0, -118), scale=0.42), knot)


def _chef_hat():
    cloud = puffs(c.WHITE, (-72, -118, 30), (72, -118, 30), (-38, -136, 31), (38, -136, 31), (0, -137, 33))
    pleats = "".join(f"M{x}-112V-96" for x in range(-54, 55, 27))
    band = solid(symmetric("M0-118Q50-118 84-108L88-62Q44-72 0-72"), c.WHITE, curve(pleats, c.STEEL, 3),
                 curve("M-90-76Q0-94 90-76", c.RED, 6))
    return Hat(cloud + band, group(bow(c.RED), at=(62, -82), rotate=10, scale=0.8))


def _wizard_hat():
    cloth = "#8F6BE8"
    brim = solid(symmetric("M0-102C70-102 134-82 136-60C136-42 106-46 88-52Q48-62 0-62"),
                 c.shade(cloth, 0.12))
    moon = flat("M-4-146A17 17 0 1 0 14-120A15 15 0 0 1-4-146Z", c.LEMON)
    cone = solid("M-84-82C-62-118-44-170 14-172C48-172 76-160 88-136Q64-148 48-138C58-118 72-102 84-82"
                 "Q0-90-84-82Z", cloth, moon,
                 sparkles([(-40, -122, 8), (36, -118, 7), (26, -156, 6)], c.LEMON),
                 path("M-90-98Q0-112 90-98V-70H-90Z", c.GOLD))
    return Hat(brim + cone, group(star(15), at=(92, -126), rotate=14) + group(gem(c.AQUA), at=(0, -94)))


def _crown():
    velvet = solid(oval_outline(0, -120, 62, 36), "#E8517C")
    gold = solid(symmetric("M0-158Q10-130 24-120Q38-130 46-152Q52-128 62-118Q78-124 90-142L76-80L0-84"),
                 c.GOLD, shine("M-78-120L-73-102M-46-134L-45-124"), shadow=c.AMBER)
    tips = circle(0, -161, 8, c.PAPER) + mirrored(circle(46, -156, 7, c.PAPER), circle(90, -144, 7, c.PAPER))
    fur = solid(symmetric("M0-94Q44-94 78-86C90-82 88-62 76-64Q40-73 0-73"), c.WHITE,
                *(spot(x, -83 + x * x / 700, 2.2, 4, c.INK) for x in range(-60, 61, 24)))
    jewels = (group(gem(c.RED), at=(0, -114), scale=1.15)
              + mirrored(group(gem(c.SKY), at=(46, -109), scale=0.8))
              + sparkles([(-104, -118, 9), (72, -156, 8), (108, -104, 7)], c.LEMON))
    return Hat(velvet + gold + tips + fur, jewels)


HATS = (_cap(), _party_hat(), _sun_hat(), _bobble_hat(), _pirate_hat(), _wizard_hat(), _chef_hat(), _crown())
