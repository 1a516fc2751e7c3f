"""The particle effects that the game starts by name. Their pictures are white, and each effect tints them."""

from art.kit import palette as c
from art.kit.layouts import WIDTH, centred
from art.kit.shapes import bubble, heart, sparkle, star
from art.kit.svg import box, circle, curve, glow, group
from art.pipeline import Particle


def _mote(name, *parts):
    return centred(f"particle/{name}.png", 64, 64, *parts)


EDGE = "#D8CCD8"  # tinted with the rest, it becomes a darker rim that shows on white teeth
STAR = _mote("star", star(28, c.WHITE, EDGE, 4))
GLINT = _mote("glint", glow(0, 0, 22, opacity=0.6), sparkle(29, c.WHITE, EDGE, 2))
HEART = _mote("heart", group(heart(c.WHITE, EDGE), scale=0.72))
BUBBLE = _mote("bubble", bubble(28))
DROPLET = _mote("droplet", circle(0, 0, 28, c.WHITE, EDGE, 5))
PUFF = _mote("puff", glow(0, 0, 32, core=0.5))
PAPER = _mote("paper", box(54, 30, c.WHITE, 6, None))
STREAMER = _mote("streamer", curve("M-26 0q6.5-22 13 0t13 0t13 0t13 0", c.WHITE, 8))

RAINBOW = (c.ROSE, c.ORANGE, c.GOLD, c.LIME, c.MINT, c.SKY, c.VIOLET)
GOLDEN = (c.GOLD, c.LEMON, c.WHITE)
SWEET = (c.ROSE, c.PINK, c.VIOLET)
WATERY = (c.SKY, c.AQUA, c.WHITE)
TWINKLE = (0.2, 1, 0.7, 0)

# The three looks among which a finished step or a change of dress picks one.
VARIANTS = {1: (STAR, RAINBOW), 2: (GLINT, GOLDEN), 3: (HEART, SWEET)}


def _burst(path, picture, colours, count=20, reach=1.0):
    """Flung outwards, slowed by the air and gone in a second."""
    return Particle(path, picture, duration=0, burst=count, life=(0.6, 1.0), radius=(0, 16),
                    speed=(200 * reach, 520 * reach), drag=3, gravity=(0, -160), size=(26, 50),
                    growth=(0.4, 1, 0.9, 0.2), rotation=(-30, 30), spin=(-140, 140), colours=colours,
                    opacity=(255, 255, 255, 0))


def _trail(path, picture=GLINT, colours=GOLDEN, rate=26, size=(20, 38), **settings):
    """Twinkles left behind by whatever carries the emitter."""
    return Particle(path, picture, rate=rate, life=(0.35, 0.7), radius=(0, 16), speed=(8, 44), size=size,
                    growth=TWINKLE, spin=(-90, 90), colours=colours, **settings)


def _shimmer(path, area, duration):
    """Twinkles that come and go over a surface."""
    return Particle(path, GLINT, duration=duration, rate=22, area=area, life=(0.5, 0.9), size=(30, 64),
                    growth=TWINKLE, spin=(-40, 40), colours=GOLDEN)


def _confetti(path, picture, size):
    """Falls from the top edge, across the whole screen."""
    return Particle(path, picture, duration=1.3, burst=12, rate=36, area=(WIDTH + 120, 20), life=(2.0, 2.8),
                    angle=(235, 305), speed=(160, 480), gravity=(0, -420), drag=0.9, size=size,
                    rotation=(0, 360), spin=(-320, 320), colours=RAINBOW, opacity=(255, 255, 255, 255, 0))


def _celebrations():
    for variant, (picture, colours) in VARIANTS.items():
        yield _burst(f"particle/wancheng/particle_wancheng{variant}.plist", picture, colours)
        yield _burst(f"particle/huanzhuang/particle_x{variant}.plist", picture, colours, 16, 1.2)
        yield _trail(f"particle/huanzhuang/particle_da{variant}.plist", picture, colours, duration=2)
    yield _burst("particle/chuxian/xiaoxing.plist", STAR, GOLDEN, 14, 0.7)
    yield _burst("particle/kaichang/particle_kaishi.plist", STAR, RAINBOW, 36, 1.8)
    yield _burst("particle/wancheng/particle_xingxing.plist", STAR, GOLDEN, 30, 1.5)
    yield _confetti("particle/jieshu/caidai_texture.plist", PAPER, (18, 32))
    yield _confetti("particle/jieshu/caidai2_texture.plist", STREAMER, (36, 60))
    yield _shimmer("m_zhenliao/particle_shang.plist", (380, 260), 3)
    yield _shimmer("collect/kapian.plist", (150, 200), 2)


def _trails():
    yield _trail("particle/particle_jjj.plist", rate=16)
    yield _trail("particle/huanrao/particle_huanrao.plist")
    yield _trail("moregames/anniu_gen.plist", rate=16, size=(36, 64))
    yield _trail("collect/gensui.plist", STAR, RAINBOW, 34)
    yield Particle("particle/head_quan.plist", GLINT, rate=26, life=0.9, radius=48, size=(18, 28),
                   growth=TWINKLE, colours=WATERY, follow=True)


def _water_and_air():
    yield Particle("particle/huazhuang/pentou.plist", DROPLET, rate=90, life=(0.22, 0.38), angle=(160, 192),
                   speed=(260, 420), gravity=(0, -600), size=(9, 20), growth=(0.5, 1, 1), colours=WATERY,
                   opacity=(240, 220, 0))
    yield Particle("m_zhenliao/paopao.plist", BUBBLE, rate=45, area=(80, 40), life=(0.6, 1.1), speed=(14, 70),
                   gravity=(0, 50), size=(22, 56), growth=(0.3, 1, 1.1), opacity=(255, 255, 255, 0))
    yield Particle("NTPNG/Nc/yan.plist", PUFF, duration=0, burst=12, life=(0.6, 1.0), speed=(80, 220), drag=3,
                   gravity=(0, 90), size=(70, 120), growth=(0.5, 1, 1.3), opacity=(230, 170, 0))
    # This one lies over every screen for the whole run: about five faint glints at a time.
    yield Particle("particle/beijng/particle_tu.plist", GLINT, rate=1.2, warm_up=4, area=(WIDTH, 1200),
                   life=(3, 5),
                   angle=(70, 110), speed=(6, 16), size=(12, 22), growth=(0.4, 1, 0.4), spin=(-20, 20),
                   opacity=(0, 110, 0))


def resources():
    yield from _celebrations()
    yield from _trails()
    yield from _water_and_air()
