#!/usr/bin/env python3
"""Builds a demo event folder for Sortilo.

The folder gets everything a draw needs, all made up here: about 300 participants
(11-digit telephone number and Chinese name), peizhi.a with titles and eight prize levels,
a festive background picture 底图.jpg and a picture for each of the eight prizes in 奖品图片
(drawn with ImageMagick), and the background tune
wav/bjyy.mp3 and the end fanfare wav/结束.mp3 (synthesised with sox). Text files are GBK
with CR LF line ends, as the program expects.

Usage: make_demo.py FOLDER [--participants N] [--seed N]
"""

import argparse
import math
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

SURNAMES = (
    "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘蒋蔡余杜叶"
    "程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛段雷侯龙史陶黎贺顾"
)
GIVEN = (
    "伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚英华玉兰萍红鹏辉建国志文斌宇浩然婷雪琳晨阳"
    "欣怡涵轩远嘉俊雨萱博佳琪鸣晓东海燕春梅天思源子墨诗语若溪鑫磊凯瑞安宁梓睿"
)
MOBILE_PREFIXES = ["130", "131", "132", "133", "135", "136", "137", "138", "139", "150",
                   "151", "152", "155", "157", "158", "159", "176", "177", "180", "181",
                   "182", "185", "186", "187", "188", "189", "199"]

# name, quota, winners per draw
LEVELS = [
    ("特等奖", 1, 1),
    ("一等奖", 3, 1),
    ("二等奖", 5, 5),
    ("三等奖", 10, 5),
    ("四等奖", 20, 10),
    ("五等奖", 30, 10),
    ("六等奖", 50, 25),
    ("七等奖", 80, 40),
]
MAIN_TITLE = "星河科技2027新春年会"
SUBTITLE = "幸运大抽奖 · 好运连连"

WIDTH, HEIGHT = 1920, 1080


def write_gbk(path, lines):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("gbk"))


def participants(count, rng):
    numbers = set()
    entries = []
    while len(entries) < count:
        number = rng.choice(MOBILE_PREFIXES) + "".join(rng.choice("0123456789") for _ in range(8))
        if number in numbers:
            continue
        numbers.add(number)
        given = "".join(rng.choice(GIVEN) for _ in range(rng.choice((1, 2, 2, 2))))
        entries.append(f"{number} {rng.choice(SURNAMES)}{given}")
    return entries


def config_lines():
    lines = ["[zbt]", f"zbt={MAIN_TITLE}", f"fbt={SUBTITLE}"]
    for name, quota, per_draw in LEVELS:
        lines += [f"{name}={name}", f"{name}人数={quota}", f"{name}一次抽取人数={per_draw}"]
    lines += ["滚动速度=30", "背景音乐=真"]
    return lines


# ---------------------------------------------------------------------------------------
# Background picture


def lantern(cx, top, scale):
    """Draw primitives for a hanging red lantern with gold caps and a tassel."""
    w, h = 118 * scale, 96 * scale
    cy = top + 40 * scale + h / 2
    cap = 16 * scale
    prims = [
        "stroke #f5c542 stroke-width 3 fill none",
        f"line {cx:.0f},0 {cx:.0f},{top + 40 * scale:.0f}",
        "stroke #7a0a06 stroke-width 2 fill #e0261b",
        f"ellipse {cx:.0f},{cy:.0f} {w / 2:.0f},{h / 2:.0f} 0,360",
        "stroke #f5c542 stroke-width 2 fill none",
    ]
    for k in (0.35, 0.7):
        prims.append(f"ellipse {cx:.0f},{cy:.0f} {w / 2 * k:.0f},{h / 2:.0f} 0,360")
    prims += [
        "stroke #8a5a00 stroke-width 1 fill #f5c542",
        f"roundrectangle {cx - w * 0.28:.0f},{cy - h / 2 - cap / 2:.0f} "
        f"{cx + w * 0.28:.0f},{cy - h / 2 + cap / 2:.0f} 4,4",
        f"roundrectangle {cx - w * 0.28:.0f},{cy + h / 2 - cap / 2:.0f} "
        f"{cx + w * 0.28:.0f},{cy + h / 2 + cap / 2:.0f} 4,4",
        "stroke #f5c542 stroke-width 2 fill none",
    ]
    tassel_top = cy + h / 2 + cap / 2
    for dx in range(-6, 7, 3):
        prims.append(f"line {cx + dx * scale:.0f},{tassel_top:.0f} "
                     f"{cx + dx * 1.6 * scale:.0f},{tassel_top + 48 * scale:.0f}")
    return prims


def corner_clouds(x, y, sx, sy):
    """Concentric gold arcs in one corner (auspicious-cloud style)."""
    prims = ["fill none"]
    for i, r in enumerate((70, 110, 150, 190)):
        alpha = 0.55 - i * 0.1
        prims.append(f"stroke rgba(245,197,66,{alpha:.2f}) stroke-width {5 - i}")
        start, end = {(1, 1): (0, 90), (-1, 1): (90, 180),
                      (-1, -1): (180, 270), (1, -1): (270, 360)}[(sx, sy)]
        prims.append(f"arc {x - r},{y - r} {x + r},{y + r} {start},{end}")
    return prims


def sparkles(rng, count):
    prims = []
    for _ in range(count):
        x, y = rng.uniform(20, WIDTH - 20), rng.uniform(20, HEIGHT - 20)
        r = rng.choice((1.5, 2, 2.5, 3.5))
        alpha = rng.uniform(0.25, 0.75)
        prims.append(f"fill rgba(255,221,120,{alpha:.2f}) stroke none")
        prims.append(f"circle {x:.0f},{y:.0f} {x + r:.1f},{y:.0f}")
    return prims


def stars(rng, count):
    prims = ["stroke none"]
    for _ in range(count):
        x, y = rng.uniform(60, WIDTH - 60), rng.uniform(40, HEIGHT - 40)
        outer = rng.uniform(5, 11)
        points = []
        for k in range(8):
            radius = outer if k % 2 == 0 else outer * 0.22
            angle = math.pi / 4 * k
            points.append(f"{x + radius * math.cos(angle):.1f},{y + radius * math.sin(angle):.1f}")
        prims.append(f"fill rgba(255,236,170,{rng.uniform(0.45, 0.9):.2f})")
        prims.append("polygon " + " ".join(points))
    return prims


def rays():
    """Faint light rays from the middle of the screen."""
    cx, cy = WIDTH / 2, HEIGHT * 0.45
    prims = ["stroke none", "fill rgba(255,200,80,0.045)"]
    for k in range(18):
        a0 = 2 * math.pi * k / 18
        a1 = a0 + math.pi / 36
        far = 1500
        prims.append(
            f"polygon {cx:.0f},{cy:.0f} {cx + far * math.cos(a0):.0f},{cy + far * math.sin(a0):.0f} "
            f"{cx + far * math.cos(a1):.0f},{cy + far * math.sin(a1):.0f}")
    return prims


def borders():
    prims = ["fill none"]
    for y, width, alpha in ((14, 4, 0.9), (26, 1.5, 0.7)):
        prims.append(f"stroke rgba(245,197,66,{alpha}) stroke-width {width}")
        prims.append(f"line 0,{y} {WIDTH},{y}")
        prims.append(f"line 0,{HEIGHT - y} {WIDTH},{HEIGHT - y}")
    # A row of small gold diamonds along both bands.
    prims.append("stroke none fill rgba(245,197,66,0.85)")
    for x in range(40, WIDTH, 80):
        for y in (20, HEIGHT - 20):
            prims.append(f"polygon {x},{y - 5} {x + 5},{y} {x},{y + 5} {x - 5},{y}")
    return prims


def draw_background(path, rng):
    primitives = rays()
    primitives += sparkles(rng, 160) + stars(rng, 26)
    primitives += corner_clouds(0, 0, 1, 1) + corner_clouds(WIDTH, 0, -1, 1)
    primitives += corner_clouds(0, HEIGHT, 1, -1) + corner_clouds(WIDTH, HEIGHT, -1, -1)
    primitives += borders()
    primitives += lantern(250, 26, 1.0) + lantern(WIDTH - 250, 26, 1.0)
    primitives += lantern(110, 26, 0.7) + lantern(WIDTH - 110, 26, 0.7)
    command = ["convert", "-size", f"{WIDTH}x{HEIGHT}", "radial-gradient:#d8281c-#4e0306",
               "-gravity", "center", "-extent", f"{WIDTH}x{HEIGHT}"]
    # One drawing: fill and stroke settings carry on to the shapes after them.
    command += ["-draw", "\n".join(primitives)]
    command += ["-quality", "90", str(path)]
    subprocess.run(command, check=True)


# ---------------------------------------------------------------------------------------
# Prize pictures: a gift box on a glowing card, in each level's colours (the name shows beside
# the picture on the draw screen). Drawn
# at twice the picture box's designed 270 × 220 so they stay sharp on a 4K projector.

PRIZE_COLOURS = [  # card glow, card edge, box, ribbon
    ("#fff4c2", "#c9962b", "#d4a017", "#b3120f"),
    ("#ffe3d6", "#c0392b", "#e74c3c", "#f7dc6f"),
    ("#e8f6ff", "#2e86c1", "#3498db", "#f5b041"),
    ("#eafaf1", "#1e8449", "#27ae60", "#f4d03f"),
    ("#f5eef8", "#7d3c98", "#9b59b6", "#f8c471"),
    ("#fef5e7", "#ca6f1e", "#e67e22", "#5dade2"),
    ("#fdedec", "#a93226", "#cd6155", "#f9e79f"),
    ("#ebf5fb", "#21618c", "#5499c7", "#f0b27a"),
]


def draw_prize_picture(path, colours):
    glow, edge, box, ribbon = colours
    w, h = 540, 440
    gift = [
        "translate 0,30",
        f"fill {box} stroke {edge} stroke-width 6",
        "roundrectangle 150,170 390,340 14,14",           # box
        "roundrectangle 130,130 410,185 12,12",           # lid
        f"fill {ribbon} stroke none",
        "rectangle 250,130 290,340",                      # vertical ribbon
        "rectangle 150,245 390,270",                      # horizontal ribbon
        f"fill {ribbon} stroke {edge} stroke-width 4",
        "ellipse 232,110 42,24 0,360",                    # bow
        "ellipse 308,110 42,24 0,360",
        "circle 270,112 270,128",
        "fill #ffffffaa stroke none",
        "ellipse 190,150 26,8 0,360",                     # shine on the lid
    ]
    command = ["convert", "-size", f"{w}x{h}", f"radial-gradient:{glow}-{edge}",
               "-fill", "none", "-stroke", edge, "-strokewidth", "10",
               "-draw", f"roundrectangle 6,6 {w - 7},{h - 7} 36,36",
               "-draw", "\n".join(gift)]
    command += ["-quality", "92", str(path)]
    subprocess.run(command, check=True)


def draw_prize_pictures(folder):
    pictures = folder / "奖品图片"
    pictures.mkdir(exist_ok=True)
    for k, colours in enumerate(PRIZE_COLOURS, start=1):
        draw_prize_picture(pictures / f"{k}.jpg", colours)


# ---------------------------------------------------------------------------------------
# Sounds


def sox(*args):
    subprocess.run(["sox", *map(str, args)], check=True)


def background_tune(path, work):
    """A bright four-second loop: plucked pentatonic melody over a snare roll and a soft kick."""
    beat = 0.2  # an eighth note at 150 beats per minute
    melody = ["G4", "A4", "C5", "D5", "E5", "D5", "C5", "A4",
              "G4", "A4", "C5", "E5", "G5", "E5", "D5", "C5",
              "D5", "E5", "G5", "A5"]
    notes = []
    for i, note in enumerate(melody):
        f = work / f"note{i:02d}.wav"
        sox("-n", "-r", 44100, "-c", 2, f, "synth", beat, "pluck", note, "fade", 0, beat, 0.05)
        notes.append(f)
    sox(*notes, work / "melody.wav")
    sox("-n", "-r", 44100, "-c", 2, work / "roll.wav", "synth", beat * len(melody), "whitenoise",
        "vol", 0.3, "sinc", "1800-7000", "tremolo", 20, 95)
    kick = work / "kick.wav"
    sox("-n", "-r", 44100, "-c", 2, kick, "synth", 0.12, "sine", "150:45", "fade", 0, 0.12, 0.1,
        "pad", 0, 2 * beat - 0.12)
    sox(*([kick] * (len(melody) // 2)), work / "kicks.wav")
    sox("-m", "-v", 0.6, work / "melody.wav", "-v", 0.45, work / "roll.wav", "-v", 0.5,
        work / "kicks.wav", "-C", 160, path, "norm", -3)


def fanfare(path, work):
    """A short brass-like fanfare: a rising call and a held major chord."""
    parts = []
    for i, (duration, notes) in enumerate([
            (0.14, ["G4"]), (0.14, ["C5"]), (0.14, ["E5"]), (0.42, ["G5"]),
            (0.14, ["E5"]), (1.3, ["C5", "E5", "G5", "C6"])]):
        f = work / f"fan{i}.wav"
        tones = []
        for note in notes:
            tones += ["sawtooth", note]
        sox("-n", "-r", 44100, "-c", 2, f, "synth", duration, *tones, "lowpass", 2600,
            "fade", 0.01, duration, min(0.08, duration / 2) if i < 5 else 0.9, "vol", 0.6)
        parts.append(f)
    sox(*parts, "-C", 160, path, "reverb", 35, "norm", -2)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--participants", type=int, default=300)
    parser.add_argument("--seed", type=int, default=2027)
    args = parser.parse_args()

    for tool in ("convert", "sox"):
        if shutil.which(tool) is None:
            sys.exit(f"make_demo.py: {tool} is missing (run scripts/install-deps.sh)")

    rng = random.Random(args.seed)
    folder = args.folder
    (folder / "wav").mkdir(parents=True, exist_ok=True)
    write_gbk(folder / "抽奖号码库.txt", participants(args.participants, rng))
    write_gbk(folder / "peizhi.a", config_lines())
    draw_background(folder / "底图.jpg", rng)
    draw_prize_pictures(folder)
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        background_tune(folder / "wav" / "bjyy.mp3", work)
        fanfare(folder / "wav" / "结束.mp3", work)
    print(f"demo event folder ready: {folder}")


if __name__ == "__main__":
    main()
