#!/usr/bin/env python3
"""Authoring script for the first art set: writes the SVG sources under assets-src/.

Pivots and borders in the sidecars follow the renderer: pivot 0..1 from the lower-left corner,
border [left, bottom, right, top] in pixels.

The build never runs this; it only rasterises the SVG files. Re-run by hand after editing
(python3 assets-src/tools/make_art.py) and commit the SVGs. An artist may replace any SVG by hand.
"""
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
written = []


def save(rel, w, h, body, defs="", sidecar=None):
    path = os.path.join(ROOT, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
           f'<defs>{COMMON_DEFS}{defs}</defs>\n{body}\n</svg>\n')
    with open(path, "w") as f:
        f.write(svg)
    if sidecar:
        import json
        with open(os.path.join(ROOT, rel + ".json"), "w") as f:
            f.write(json.dumps(sidecar) + "\n")
    written.append(rel)


COMMON_DEFS = """
<filter id="shadow" x="-30%" y="-30%" width="160%" height="170%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="4" result="b"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>
<filter id="soft2" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="2"/></filter>
<filter id="glow" x="-60%" y="-60%" width="220%" height="220%">
  <feGaussianBlur in="SourceGraphic" stdDeviation="5" result="g"/>
  <feMerge><feMergeNode in="g"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
"""

uid = [0]


def nid(prefix):
    uid[0] += 1
    return f"{prefix}{uid[0]}"


def lin(stops, x1=0, y1=0, x2=0, y2=1):
    i = nid("lg")
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in norm(stops))
    return i, f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad(stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    i = nid("rg")
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in norm(stops))
    f = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    return i, f'<radialGradient id="{i}" cx="{cx}" cy="{cy}" r="{r}"{f}>{s}</radialGradient>'


def norm(stops):
    return [(s[0], s[1], s[2] if len(s) > 2 else 1) for s in stops]


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a[k] + (b[k] - a[k]) * t):02x}" for k in range(3))


def shade(c, t):  # t < 0 darker, t > 0 lighter
    return mix(c, "#000000", -t) if t < 0 else mix(c, "#ffffff", t)


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def star_path(cx, cy, r_out, r_in, n, rot=-90):
    p = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in p) + "Z"


# ----------------------------------------------------------------------------------------------
# UI: buttons, frames, panels
# ----------------------------------------------------------------------------------------------
def button(rel, base, w=300, h=120, r=34, icon=""):
    g1, d1 = lin([(0, shade(base, 0.35)), (0.5, base), (1, shade(base, -0.12))])
    lip = shade(base, -0.38)
    edge = shade(base, -0.55)
    body = f"""
<g filter="url(#shadow)">
  <rect x="6" y="10" width="{w-12}" height="{h-18}" rx="{r}" fill="{lip}" stroke="{edge}" stroke-width="4"/>
  <rect x="6" y="4" width="{w-12}" height="{h-22}" rx="{r}" fill="url(#{g1})" stroke="{edge}" stroke-width="4"/>
</g>
<rect x="{r*0.6:.0f}" y="11" width="{w-r*1.2:.0f}" height="{(h-22)*0.34:.0f}" rx="{(h-22)*0.17:.0f}" fill="#ffffff" opacity="0.35"/>
<circle cx="{r*0.85:.0f}" cy="{(h-22)*0.32+4:.0f}" r="5" fill="#ffffff" opacity="0.7"/>
{icon}"""
    save(rel, w, h, body, d1, sidecar={"border": [44, 44, 44, 44], "pivot": [0.5, 0.5]})


def play_icon(x, y, s, fill="#ffffff"):
    return (f'<g transform="translate({x},{y})"><circle r="{s}" fill="#000" opacity="0.18"/>'
            f'<circle r="{s*0.86}" fill="none" stroke="{fill}" stroke-width="{s*0.14:.1f}"/>'
            f'<path d="M{-s*0.28:.1f},{-s*0.42:.1f} L{s*0.46:.1f},0 L{-s*0.28:.1f},{s*0.42:.1f}Z" fill="{fill}"/></g>')


def ui_buttons():
    button("GameAtlas/MainAtlas/anniu_b_1", "#43c63a")
    button("GameAtlas/MainAtlas/anniu_b_2", "#ff9a1f",
           icon=play_icon(54, 53, 30))
    button("GameAtlas/MainAtlas/anniu_b_3", "#a4a9b4")
    button("GameAtlas/MainAtlas/anniu_b_4", "#23b5e8")
    # Tabs of the property screen: selected is bright, unselected is a muted inset.
    button("GameAtlas/MainAtlas/anniu_a_2", "#ffc21f", w=240, h=110, r=30)
    button("GameAtlas/MainAtlas/anniu_a_1", "#5c6fa8", w=240, h=110, r=30)


def frame(rel, base, w=200, h=200, r=30, lock=False, glow=False):
    g, d = lin([(0, shade(base, 0.3)), (1, shade(base, -0.15))])
    gi, di = lin([(0, shade(base, -0.45)), (1, shade(base, -0.25))])
    edge = shade(base, -0.55)
    extra = ""
    if glow:
        extra += f'<rect x="4" y="4" width="{w-8}" height="{h-8}" rx="{r+2}" fill="none" stroke="#fff6a0" stroke-width="6" opacity="0.9" filter="url(#soft2)"/>'
    body = f"""
<g filter="url(#shadow)">
  <rect x="8" y="8" width="{w-16}" height="{h-18}" rx="{r}" fill="url(#{g})" stroke="{edge}" stroke-width="4"/>
</g>
<rect x="20" y="20" width="{w-40}" height="{h-42}" rx="{r-12}" fill="url(#{gi})" opacity="0.9"/>
<rect x="24" y="13" width="{w-48}" height="10" rx="5" fill="#fff" opacity="0.35"/>
{extra}"""
    if lock:
        body += f"""
<g transform="translate({w/2},{h/2-2})">
  <path d="M-22,-8 v-14 a22,22 0 0 1 44,0 v14" fill="none" stroke="#d8dce6" stroke-width="9"/>
  <rect x="-32" y="-10" width="64" height="50" rx="10" fill="#ffd23c" stroke="#8a5a00" stroke-width="4"/>
  <circle cy="10" r="7" fill="#8a5a00"/><rect x="-3" y="12" width="6" height="14" fill="#8a5a00"/>
</g>"""
    save(rel, w, h, body, d + di, sidecar={"border": [40, 40, 40, 40], "pivot": [0.5, 0.5]})


def ui_frames():
    frame("GameAtlas/MainAtlas/anniu_c_3", "#4a78d8")
    frame("GameAtlas/MainAtlas/anniu_c_2", "#7b8294", lock=True)
    frame("GameAtlas/MainAtlas/daoju_xuanzhe_1", "#5a6bb8")
    frame("GameAtlas/MainAtlas/daoju_xuanzhe_2", "#ffb81f", glow=True)


def panels():
    g, d = lin([(0, "#3f5fc4"), (1, "#23357f")])
    gi, di = lin([(0, "#e9f1ff"), (1, "#c6d6f5")])
    body = f"""
<g filter="url(#shadow)">
  <rect x="8" y="8" width="224" height="222" rx="44" fill="url(#{g})" stroke="#13204f" stroke-width="5"/>
</g>
<rect x="26" y="30" width="188" height="182" rx="30" fill="url(#{gi})"/>
<rect x="30" y="16" width="180" height="10" rx="5" fill="#ffffff" opacity="0.3"/>"""
    save("GameAtlas/MainAtlas/panel_bg", 240, 240, body, d + di,
         sidecar={"border": [70, 70, 70, 70], "pivot": [0.5, 0.5]})
    # A plain dark rounded panel for lists and HUD backs.
    g2, d2 = lin([(0, "#1c2556", 0.92), (1, "#101638", 0.92)])
    save("GameAtlas/MainAtlas/panel_dark", 120, 120,
         f'<rect x="4" y="4" width="112" height="112" rx="26" fill="url(#{g2})" stroke="#6a86ff" stroke-opacity="0.55" stroke-width="3"/>'
         f'<rect x="16" y="10" width="88" height="6" rx="3" fill="#fff" opacity="0.18"/>', d2,
         sidecar={"border": [34, 34, 34, 34], "pivot": [0.5, 0.5]})
    # Title ribbon: folded ends behind a wide band.
    gr, dr = lin([(0, "#ff6b6b"), (0.55, "#e8334a"), (1, "#b81d37")])
    body = f"""
<g filter="url(#shadow)">
  <path d="M10,40 L110,40 L110,120 L10,120 L40,80 Z" fill="#9e1430" stroke="#5e0a1c" stroke-width="4"/>
  <path d="M590,40 L490,40 L490,120 L590,120 L560,80 Z" fill="#9e1430" stroke="#5e0a1c" stroke-width="4"/>
  <path d="M90,120 L110,140 L110,120 Z M510,120 L490,140 L490,120 Z" fill="#5e0a1c"/>
  <path d="M80,20 Q300,0 520,20 L520,120 Q300,100 80,120 Z" fill="url(#{gr})" stroke="#5e0a1c" stroke-width="5"/>
</g>
<path d="M96,30 Q300,12 504,30 L504,46 Q300,28 96,46 Z" fill="#fff" opacity="0.3"/>"""
    save("GameAtlas/MainAtlas/ribbon_title", 600, 150, body, dr,
         sidecar={"border": [130, 40, 130, 40], "pivot": [0.5, 0.5]})
    # Progress bar back and fill (9-sliced horizontally).
    save("GameAtlas/MainAtlas/progress_back", 200, 48,
         '<rect x="2" y="2" width="196" height="44" rx="22" fill="#0d1433" stroke="#ffffff" stroke-opacity="0.85" stroke-width="4"/>'
         '<rect x="10" y="30" width="180" height="8" rx="4" fill="#ffffff" opacity="0.08"/>',
         sidecar={"border": [24, 24, 24, 24], "pivot": [0.5, 0.5]})
    gf, df = lin([(0, "#b6ff5a"), (0.5, "#55d82a"), (1, "#2c9e18")])
    save("GameAtlas/MainAtlas/progress_fill", 200, 36,
         f'<rect x="0" y="0" width="200" height="36" rx="18" fill="url(#{gf})"/>'
         '<rect x="10" y="5" width="180" height="9" rx="4.5" fill="#ffffff" opacity="0.45"/>', df,
         sidecar={"border": [18, 18, 18, 18], "pivot": [0, 0.5]})
    gy, dy = lin([(0, "#fff27a"), (0.5, "#ffc61a"), (1, "#e08a00")])
    save("GameAtlas/MainAtlas/progress_fill_gold", 200, 36,
         f'<rect x="0" y="0" width="200" height="36" rx="18" fill="url(#{gy})"/>'
         '<rect x="10" y="5" width="180" height="9" rx="4.5" fill="#ffffff" opacity="0.5"/>', dy,
         sidecar={"border": [18, 18, 18, 18], "pivot": [0, 0.5]})
    # Counter backs for coins and diamonds: a dark pill; the icon sits on its left end.
    for name, rim in (("coin_back", "#ffcf3a"), ("diamond_back", "#63e0ff")):
        save(f"GameAtlas/MainAtlas/{name}", 260, 70,
             f'<rect x="3" y="5" width="254" height="60" rx="30" fill="#0b1236" fill-opacity="0.78" stroke="{rim}" stroke-width="4"/>'
             '<rect x="30" y="12" width="200" height="8" rx="4" fill="#fff" opacity="0.12"/>',
             sidecar={"border": [36, 30, 36, 30], "pivot": [0.5, 0.5]})
    # Close button.
    gc, dc = rad([(0, "#ff8a7a"), (0.7, "#ec3b3b"), (1, "#b11f2a")], cy=0.35)
    save("GameAtlas/MainAtlas/btn_close", 100, 100,
         f'<g filter="url(#shadow)"><circle cx="50" cy="48" r="40" fill="url(#{gc})" stroke="#6a0d16" stroke-width="5"/></g>'
         '<ellipse cx="50" cy="28" rx="24" ry="10" fill="#fff" opacity="0.35"/>'
         '<path d="M34,32 L66,64 M66,32 L34,64" stroke="#ffffff" stroke-width="11" stroke-linecap="round"/>', dc)
    # Red dot badge.
    gt, dt = rad([(0, "#ff9b8f"), (0.6, "#f2302f"), (1, "#b8141c")], cx=0.4, cy=0.35)
    save("GameAtlas/MainAtlas/ImgTip", 48, 48,
         f'<circle cx="24" cy="24" r="20" fill="url(#{gt})" stroke="#ffffff" stroke-width="4"/>'
         '<ellipse cx="19" cy="15" rx="7" ry="4" fill="#fff" opacity="0.6"/>', dt)
    save("GameAtlas/MainAtlas/img_redtip", 48, 48,
         f'<circle cx="24" cy="24" r="20" fill="url(#{gt})" stroke="#ffffff" stroke-width="4"/>'
         '<ellipse cx="19" cy="15" rx="7" ry="4" fill="#fff" opacity="0.6"/>'
         '<rect x="21" y="11" width="6" height="16" rx="3" fill="#fff"/><circle cx="24" cy="33" r="3.5" fill="#fff"/>', dt)
    # Finger pointer (a cartoon hand pointing up-left, with a tap ring).
    body = """
<g filter="url(#shadow)" transform="translate(8,6)">
  <path d="M40,20 c0,-12 18,-12 18,0 l0,48 l6,-4 c0,-10 16,-10 16,0 l0,6 c2,-9 16,-9 16,1 l0,6 c2,-8 15,-7 15,3
           l0,34 c0,22 -14,38 -36,38 l-14,0 c-14,0 -22,-8 -30,-20 l-18,-28 c-6,-10 6,-18 14,-10 l13,13 Z"
        fill="#ffffff" stroke="#2a2f45" stroke-width="5" stroke-linejoin="round"/>
  <path d="M64,68 l0,18 M80,74 l0,14 M96,80 l0,10" stroke="#c9cfe0" stroke-width="4" stroke-linecap="round"/>
  <path d="M28,124 c8,10 14,14 26,14 l14,0" fill="none" stroke="#c9cfe0" stroke-width="5" stroke-linecap="round"/>
</g>
<circle cx="49" cy="22" r="16" fill="none" stroke="#fff36a" stroke-width="4" opacity="0.9"/>"""
    save("GameAtlas/MainAtlas/ImgFinger", 140, 160, body, sidecar={"pivot": [0.35, 0.86]})


def icons():
    # Video / ad icon: a film camera-ish play badge.
    gv, dv = lin([(0, "#ff7ad9"), (1, "#a13dff")])
    save("GameAtlas/MainAtlas/ADStubiao", 90, 90,
         f'<g filter="url(#shadow)"><rect x="6" y="14" width="62" height="56" rx="14" fill="url(#{gv})" stroke="#3b0f66" stroke-width="4"/>'
         '<path d="M66,34 L84,22 L84,62 L66,50 Z" fill="url(#' + gv + ')" stroke="#3b0f66" stroke-width="4" stroke-linejoin="round"/></g>'
         '<path d="M28,30 L50,42 L28,54 Z" fill="#ffffff"/><rect x="12" y="19" width="40" height="6" rx="3" fill="#fff" opacity="0.35"/>', dv)
    save("GameAtlas/MainAtlas/icon_video", 90, 90,
         f'<g filter="url(#shadow)"><rect x="6" y="14" width="62" height="56" rx="14" fill="url(#{gv})" stroke="#3b0f66" stroke-width="4"/>'
         '<path d="M66,34 L84,22 L84,62 L66,50 Z" fill="url(#' + gv + ')" stroke="#3b0f66" stroke-width="4" stroke-linejoin="round"/></g>'
         '<path d="M28,30 L50,42 L28,54 Z" fill="#ffffff"/>', dv)
    save("GameAtlas/MainAtlas/icon_play", 80, 80, play_icon(40, 40, 34))
    # Coin icon for prices and counters.
    save("GameAtlas/MainAtlas/zhuanniu3-0", 80, 80, *coin_svg(40, 40, 34))
    save("GameAtlas/MainAtlas/icon_coin", 80, 80, *coin_svg(40, 40, 34))
    save("GameAtlas/MainAtlas/icon_diamond", 80, 80, *diamond_svg(40, 42, 34))
    save("GameAtlas/MainAtlas/icon_heart", 80, 80, *heart_svg(40, 42, 34))
    # Upgrade markers: green arrow badge and "free" video badge.
    ga, da = lin([(0, "#9dff5e"), (1, "#1fa52c")])
    save("GameAtlas/MainAtlas/biaoshi_1", 64, 64,
         f'<g filter="url(#shadow)"><path d="M32,4 L58,32 L44,32 L44,58 L20,58 L20,32 L6,32 Z" fill="url(#{ga})" stroke="#0c4d14" stroke-width="4" stroke-linejoin="round"/></g>'
         '<path d="M32,12 L48,29 L38,29 L38,34" fill="none" stroke="#fff" stroke-width="3" opacity="0.6" stroke-linecap="round"/>', da)
    go, do = lin([(0, "#ffd56a"), (1, "#ff7b00")])
    save("GameAtlas/MainAtlas/biaoshi_2", 64, 64,
         f'<g filter="url(#shadow)"><circle cx="32" cy="31" r="26" fill="url(#{go})" stroke="#7a3300" stroke-width="4"/></g>'
         '<path d="M25,19 L45,31 L25,43 Z" fill="#fff"/>', do)
    # Vibration switch: 01 = on (phone with waves), 02 = off (struck through).
    for name, off in (("zhendong-01", False), ("zhendong-02", True)):
        gb, db = lin([(0, "#6fd0ff"), (1, "#2a7fe0")]) if not off else lin([(0, "#c3c8d2"), (1, "#7d8494")])
        b = (f'<g filter="url(#shadow)"><circle cx="50" cy="48" r="42" fill="url(#{gb})" stroke="#0f2f66" stroke-width="5"/></g>'
             '<rect x="38" y="24" width="24" height="44" rx="6" fill="#fff"/><rect x="42" y="29" width="16" height="30" rx="2" fill="#2a4f9a"/>'
             '<path d="M28,36 q-6,10 0,20 M72,36 q6,10 0,20 M20,30 q-10,16 0,32 M80,30 q10,16 0,32" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>')
        if off:
            b += '<path d="M24,76 L76,20" stroke="#e83a3a" stroke-width="9" stroke-linecap="round"/>'
        save(f"GameAtlas/MainAtlas/{name}", 100, 100, b, db)
    # Sound switch icons for the settings drawer.
    for name, off in (("icon_sound_on", False), ("icon_sound_off", True)):
        gb, db = lin([(0, "#6fd0ff"), (1, "#2a7fe0")]) if not off else lin([(0, "#c3c8d2"), (1, "#7d8494")])
        b = (f'<g filter="url(#shadow)"><circle cx="50" cy="48" r="42" fill="url(#{gb})" stroke="#0f2f66" stroke-width="5"/></g>'
             '<path d="M26,40 L38,40 L54,26 L54,70 L38,56 L26,56 Z" fill="#fff" stroke-linejoin="round"/>'
             '<path d="M62,36 q8,12 0,24 M70,28 q14,20 0,40" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>')
        if off:
            b += '<path d="M24,76 L76,20" stroke="#e83a3a" stroke-width="9" stroke-linecap="round"/>'
        save(f"GameAtlas/MainAtlas/{name}", 100, 100, b, db)
    # Settings gear and a plain star.
    gg, dg = lin([(0, "#e6ecf8"), (1, "#9aa6c0")])
    teeth = star_path(50, 48, 40, 30, 8, rot=-90)
    save("GameAtlas/MainAtlas/icon_settings", 100, 100,
         f'<g filter="url(#shadow)"><path d="{teeth}" fill="url(#{gg})" stroke="#2c3553" stroke-width="5" stroke-linejoin="round"/>'
         '<circle cx="50" cy="48" r="13" fill="#2c3553"/></g>', dg)
    gs, ds = lin([(0, "#fff59a"), (0.5, "#ffcc1a"), (1, "#ff9500")])
    save("GameAtlas/MainAtlas/icon_star", 80, 80,
         f'<g filter="url(#shadow)"><path d="{star_path(40, 40, 36, 16, 5)}" fill="url(#{gs})" stroke="#8a4b00" stroke-width="4" stroke-linejoin="round"/></g>'
         '<path d="M34,22 L40,10 L44,20" fill="none" stroke="#fff" stroke-width="3" opacity="0.7" stroke-linecap="round"/>', ds)


def coin_svg(cx, cy, r):
    g, d = rad([(0, "#fff7b0"), (0.45, "#ffd22e"), (1, "#e08a00")], cx=0.38, cy=0.32, r=0.75)
    g2, d2 = lin([(0, "#ffb300"), (1, "#ffe46b")])
    body = (f'<g filter="url(#shadow)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{g})" stroke="#8a4b00" stroke-width="{r*0.1:.1f}"/></g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r*0.72:.1f}" fill="url(#{g2})" stroke="#c77a00" stroke-width="{r*0.07:.1f}"/>'
            f'<path d="{star_path(cx, cy, r*0.45, r*0.2, 5)}" fill="#fff3a8" stroke="#c77a00" stroke-width="{r*0.05:.1f}"/>'
            f'<ellipse cx="{cx-r*0.35:.1f}" cy="{cy-r*0.5:.1f}" rx="{r*0.3:.1f}" ry="{r*0.14:.1f}" fill="#fff" opacity="0.75" transform="rotate(-30 {cx-r*0.35:.1f} {cy-r*0.5:.1f})"/>')
    return body, d + d2


def diamond_svg(cx, cy, r):
    top = cy - r * 0.55
    mid = cy - r * 0.15
    bot = cy + r * 0.9
    g, d = lin([(0, "#b8f6ff"), (0.5, "#38c9ff"), (1, "#1266e0")])
    body = (f'<g filter="url(#shadow)"><path d="M{cx-r*0.55:.1f},{top:.1f} L{cx+r*0.55:.1f},{top:.1f} L{cx+r:.1f},{mid:.1f} L{cx:.1f},{bot:.1f} L{cx-r:.1f},{mid:.1f} Z" '
            f'fill="url(#{g})" stroke="#0b3a8a" stroke-width="{r*0.09:.1f}" stroke-linejoin="round"/></g>'
            f'<path d="M{cx-r:.1f},{mid:.1f} L{cx+r:.1f},{mid:.1f} M{cx-r*0.55:.1f},{top:.1f} L{cx-r*0.3:.1f},{mid:.1f} L{cx:.1f},{bot:.1f} L{cx+r*0.3:.1f},{mid:.1f} L{cx+r*0.55:.1f},{top:.1f}" '
            f'fill="none" stroke="#0b3a8a" stroke-opacity="0.45" stroke-width="{r*0.05:.1f}" stroke-linejoin="round"/>'
            f'<path d="M{cx-r*0.48:.1f},{top+r*0.08:.1f} L{cx-r*0.12:.1f},{top+r*0.08:.1f} L{cx-r*0.3:.1f},{mid-r*0.04:.1f} L{cx-r*0.8:.1f},{mid-r*0.04:.1f} Z" fill="#ffffff" opacity="0.7"/>')
    return body, d


def heart_svg(cx, cy, r):
    g, d = rad([(0, "#ff9bb0"), (0.55, "#ff3358"), (1, "#c0122f")], cx=0.35, cy=0.3, r=0.8)
    s = r / 34
    path = (f"M{cx},{cy+30*s:.1f} C{cx-40*s:.1f},{cy+2*s:.1f} {cx-36*s:.1f},{cy-30*s:.1f} {cx-16*s:.1f},{cy-30*s:.1f} "
            f"C{cx-6*s:.1f},{cy-30*s:.1f} {cx},{cy-22*s:.1f} {cx},{cy-16*s:.1f} C{cx},{cy-22*s:.1f} {cx+6*s:.1f},{cy-30*s:.1f} {cx+16*s:.1f},{cy-30*s:.1f} "
            f"C{cx+36*s:.1f},{cy-30*s:.1f} {cx+40*s:.1f},{cy+2*s:.1f} {cx},{cy+30*s:.1f} Z")
    body = (f'<g filter="url(#shadow)"><path d="{path}" fill="url(#{g})" stroke="#6e0718" stroke-width="{4*s:.1f}" stroke-linejoin="round"/></g>'
            f'<ellipse cx="{cx-16*s:.1f}" cy="{cy-16*s:.1f}" rx="{9*s:.1f}" ry="{5*s:.1f}" fill="#fff" opacity="0.7" transform="rotate(-35 {cx-16*s:.1f} {cy-16*s:.1f})"/>')
    return body, d


# ----------------------------------------------------------------------------------------------
# Badges: boosts, pick-up items, weapons
# ----------------------------------------------------------------------------------------------
def badge(rel, size, base, glyph, rim="#ffffff", vip=False):
    s = size / 120.0
    g, d = rad([(0, shade(base, 0.45)), (0.6, base), (1, shade(base, -0.35))], cx=0.4, cy=0.3, r=0.8)
    rimc = "#ffd84a" if vip else rim
    body = (f'<g filter="url(#shadow)"><circle cx="60" cy="58" r="52" fill="{shade(base, -0.55)}"/>'
            f'<circle cx="60" cy="56" r="50" fill="url(#{g})" stroke="{rimc}" stroke-width="6"/></g>'
            f'<circle cx="60" cy="56" r="42" fill="none" stroke="{shade(base, -0.45)}" stroke-width="2" opacity="0.6"/>'
            f'<g>{glyph}</g>'
            '<path d="M24,40 A40,40 0 0 1 70,16" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.45"/>')
    if vip:
        body += ('<g transform="translate(92,22)"><path d="M-15,6 L-12,-8 L-5,0 L0,-12 L5,0 L12,-8 L15,6 Z" fill="#ffd84a" stroke="#7a4a00" stroke-width="3" stroke-linejoin="round"/></g>')
    save(rel, size, size, f'<g transform="scale({s:.4f})">{body}</g>', d)


OUT = 'stroke="#1d1f33" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def g_bullet(x, y, sc=1.0, fill="#ffe066"):
    return (f'<g transform="translate({x},{y}) scale({sc})"><path d="M-9,18 L-9,-6 Q0,-30 9,-6 L9,18 Z" fill="{fill}" {OUT}/>'
            '<rect x="-11" y="16" width="22" height="8" rx="2" fill="#c77a00" stroke="#1d1f33" stroke-width="3"/></g>')


def g_mini_virus(x, y, r, fill="#9be15d"):
    spikes = "".join(
        f'<line x1="{x + r*math.cos(a):.1f}" y1="{y + r*math.sin(a):.1f}" x2="{x + r*1.35*math.cos(a):.1f}" y2="{y + r*1.35*math.sin(a):.1f}" stroke="#1d1f33" stroke-width="4" stroke-linecap="round"/>'
        f'<circle cx="{x + r*1.4*math.cos(a):.1f}" cy="{y + r*1.4*math.sin(a):.1f}" r="{r*0.16:.1f}" fill="{fill}" stroke="#1d1f33" stroke-width="3"/>'
        for a in [k * math.pi / 4 for k in range(8)])
    return (spikes + f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" {OUT}/>'
            f'<circle cx="{x - r*0.3:.1f}" cy="{y - r*0.1:.1f}" r="{r*0.16:.1f}" fill="#1d1f33"/><circle cx="{x + r*0.3:.1f}" cy="{y - r*0.1:.1f}" r="{r*0.16:.1f}" fill="#1d1f33"/>')


def g_arrow(x, y, up=True, fill="#ff4a4a", sc=1.0):
    k = -1 if up else 1
    return (f'<g transform="translate({x},{y}) scale({sc})"><path d="M0,{18*k} L-16,{2*k} L-7,{2*k} L-7,{-16*k} L7,{-16*k} L7,{2*k} L16,{2*k} Z" fill="{fill}" {OUT}/></g>'
            ) if not up else (f'<g transform="translate({x},{y}) scale({sc})"><path d="M0,-18 L16,-2 L7,-2 L7,16 L-7,16 L-7,-2 L-16,-2 Z" fill="{fill}" {OUT}/></g>')


def g_shield(x, y, sc=1.0):
    gi, di = lin([(0, "#bff3ff"), (1, "#2f8cff")])
    return (f'<g transform="translate({x},{y}) scale({sc})"><path d="M0,-30 L26,-20 Q26,14 0,32 Q-26,14 -26,-20 Z" fill="url(#{gi})" {OUT}/>'
            '<path d="M0,-20 L16,-13 Q16,8 0,20 Z" fill="#ffffff" opacity="0.45"/></g>'), di


def g_flame(x, y, sc=1.0):
    return (f'<g transform="translate({x},{y}) scale({sc})"><path d="M0,-30 C14,-14 22,0 16,14 C12,26 -12,26 -16,14 C-20,2 -8,-6 -6,-16 C-2,-8 2,-6 4,-4 C6,-14 2,-22 0,-30 Z" fill="#ff7a1a" {OUT}/>'
            '<path d="M0,-6 C8,2 10,10 6,16 C2,22 -6,20 -8,14 C-10,8 -4,4 0,-6 Z" fill="#ffe45c"/></g>')


def g_wave(x, y, sc=1.0):
    return (f'<g transform="translate({x},{y}) scale({sc})" fill="none" stroke-linecap="round">'
            '<circle r="26" stroke="#1d1f33" stroke-width="10"/><circle r="26" stroke="#ffe3ff" stroke-width="5"/>'
            '<circle r="14" stroke="#1d1f33" stroke-width="9"/><circle r="14" stroke="#ffffff" stroke-width="4"/>'
            '<circle r="5" fill="#ffffff" stroke="#1d1f33" stroke-width="3"/></g>')


def boosts():
    sd, dd = g_shield(60, 58, 1.2)
    glyphs = {
        "firepower_vip": ("#ff5a36", g_flame(60, 60, 1.2) + g_bullet(60, 66, 0.8)),
        "firerate_vip": ("#ffb21a", g_bullet(40, 62, 0.85) + g_bullet(60, 52, 0.85) + g_bullet(80, 62, 0.85)
                         + '<path d="M30,90 L90,90 M40,98 L80,98" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'),
        "weakenvirus_vip": ("#3cc85a", g_mini_virus(54, 58, 20, "#c9f59b") + g_arrow(86, 70, up=False, fill="#56b8ff", sc=0.9)),
        "baohuzhao": ("#2f7dff", sd),
        "dazhao": ("#b44dff", g_wave(60, 57, 1.1)),
    }
    order = ["firepower_vip", "firerate_vip", "weakenvirus_vip", "baohuzhao", "dazhao"]
    for n in order:
        base, glyph = glyphs[n]
        extra = dd if n == "baohuzhao" else ""
        badge_with_defs(f"GameAtlas/BattleItemUIIconAtlas/{n}", 120, base, glyph, extra, vip=True)
    for i, n in enumerate(order):
        base, glyph = glyphs[n]
        extra = dd if n == "baohuzhao" else ""
        badge_with_defs(f"GameAtlas/MainAtlas/daoju_{i + 1}", 160, base, glyph, extra, vip=False)


def badge_with_defs(rel, size, base, glyph, extra_defs, vip=False, rim="#ffffff"):
    global _extra
    _extra = extra_defs
    badge(rel, size, base, glyph, rim=rim, vip=vip)


_extra = ""
_save = save


def save(rel, w, h, body, defs="", sidecar=None):  # noqa: F811 (adds the pending extra gradients)
    global _extra
    _save(rel, w, h, body, defs + _extra, sidecar)
    _extra = ""


def g_snail(x, y, sc=1.0):
    return (f'<g transform="translate({x},{y}) scale({sc})">'
            f'<path d="M-30,16 L24,16 Q34,16 34,6 L30,-2 Q26,8 16,8 Z" fill="#d9c2ff" {OUT}/>'
            f'<circle cx="-4" cy="-4" r="20" fill="#b07cff" {OUT}/>'
            '<path d="M-4,-4 m0,-12 a12,12 0 1 1 -10,6 a8,8 0 1 1 8,-2 a4,4 0 1 1 -2,4" fill="none" stroke="#1d1f33" stroke-width="3"/>'
            '<path d="M28,0 L32,-14 M32,2 L40,-10" stroke="#1d1f33" stroke-width="3" stroke-linecap="round"/></g>')


def g_ship(x, y, sc=1.0, fill="#7be0ff"):
    return (f'<g transform="translate({x},{y}) scale({sc})"><path d="M0,-26 L8,-8 L26,6 L26,14 L8,10 L6,20 L-6,20 L-8,10 L-26,14 L-26,6 L-8,-8 Z" fill="{fill}" {OUT}/>'
            '<ellipse cx="0" cy="-8" rx="4" ry="7" fill="#1d5fb8"/></g>')


def items():
    good, bad = "#2fbf71", "#c2365d"
    coin_b, coin_d = coin_svg(60, 58, 22)
    table = {
        "item_WeakenVenom": (good, g_mini_virus(54, 56, 18, "#c9f59b") + g_arrow(84, 72, up=False, fill="#56b8ff", sc=0.8), ""),
        "item_FastFireRate": (good, '<path d="M36,70 L60,46 L84,70 M36,88 L60,64 L84,88" fill="none" stroke="#1d1f33" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'
                              '<path d="M36,70 L60,46 L84,70 M36,88 L60,64 L84,88" fill="none" stroke="#ffe45c" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>', ""),
        "item_EnhanceBulletDamage": (good, g_flame(60, 56, 1.0) + g_bullet(60, 64, 0.75, "#ff9a3c"), ""),
        "item_CoinBullet": (good, coin_b + g_bullet(86, 76, 0.55), coin_d),
        "item_SlowPlayer": (bad, g_snail(58, 62, 1.05), ""),
        "item_EnhanceVenom": (bad, g_mini_virus(52, 60, 18, "#ff9ad0") + g_arrow(86, 48, up=True, fill="#ff4a4a", sc=0.8), ""),
        "item_ExpandVenom": (bad, g_mini_virus(60, 58, 16, "#ffb3e6")
                             + '<path d="M24,22 L38,36 M96,22 L82,36 M24,94 L38,80 M96,94 L82,80" stroke="#1d1f33" stroke-width="9" stroke-linecap="round"/>'
                             '<path d="M24,22 L38,36 M96,22 L82,36 M24,94 L38,80 M96,94 L82,80" stroke="#ffe45c" stroke-width="4" stroke-linecap="round"/>', ""),
        "item_Wingman": (good, g_ship(42, 62, 0.8, "#9dff8a") + g_ship(78, 62, 0.8, "#9dff8a") + g_ship(60, 52, 1.0), ""),
    }
    for n, (base, glyph, extra) in table.items():
        badge_with_defs(f"GameAtlas/BattleItemUIIconAtlas/{n}", 120, base, glyph, extra, rim="#ffffff" if base == good else "#ffd0d8")


def weapons():
    boomer = ('<g transform="translate(60,56) rotate(-15) scale(1.25)"><path d="M0,-14 C10,-14 34,8 38,20 C40,28 32,30 26,26 C18,18 6,6 0,6 C-6,6 -18,18 -26,26 C-32,30 -40,28 -38,20 C-34,8 -10,-14 0,-14 Z" fill="#9dff6a" ' + OUT + '/>'
              '<path d="M-33,18 C-28,6 -10,-9 0,-9 C10,-9 28,6 33,18" fill="none" stroke="#fff" stroke-width="3" opacity="0.6" stroke-linecap="round"/></g>')
    orb = ('<circle cx="60" cy="58" r="26" fill="none" stroke="#ffffff" stroke-width="3" stroke-dasharray="6 6" opacity="0.8"/>'
           '<circle cx="80" cy="40" r="12" fill="#c08bff" ' + OUT + '/><circle cx="60" cy="58" r="10" fill="#7be0ff" ' + OUT + '/>')
    rocket = ('<g transform="translate(60,58) rotate(35)"><path d="M0,-32 Q10,-20 10,4 L10,18 L-10,18 L-10,4 Q-10,-20 0,-32 Z" fill="#f2f4ff" ' + OUT + '/>'
              '<path d="M-10,6 L-20,22 L-10,18 M10,6 L20,22 L10,18" fill="#ff4a4a" ' + OUT + '/><circle cy="-6" r="5" fill="#2f8cff" stroke="#1d1f33" stroke-width="3"/>'
              '<path d="M-6,20 Q0,38 6,20 Z" fill="#ffb21a"/></g>')
    bolt = ('<path d="M66,22 L40,64 L58,64 L50,96 L82,50 L64,50 L74,22 Z" fill="#ffe94a" ' + OUT + '/>'
            '<path d="M66,28 L48,58" stroke="#fff" stroke-width="3" opacity="0.7" stroke-linecap="round"/>')
    kinds = [("weapon_1", "#2fbf71", boomer), ("weapon_2", "#ff6a2a", g_flame(60, 60, 1.25)),
             ("weapon_3", "#6a5cff", orb), ("weapon_4", "#e83a5a", rocket), ("weapon_5", "#f2a900", bolt)]
    for n, base, glyph in kinds:
        badge(f"GameAtlas/WeaponAtlas/{n}", 160, base, glyph)


# ----------------------------------------------------------------------------------------------
# Viruses: light grey bodies shaded for tinting (the sprite colour gives the hue), one silhouette each
# ----------------------------------------------------------------------------------------------
VS = 220  # sprite size; body radius about 66 px
C = VS / 2
EDGE = "#4a4c60"
KNOB = "#8d8fa3"


def body_grad(hint):
    return rad([(0, "#ffffff"), (0.55, mix("#eceef4", hint, 0.10)), (0.85, mix("#c3c6d4", hint, 0.12)), (1, "#9c9fb2")],
               cx=0.4, cy=0.36, r=0.62, fx=0.36, fy=0.3)


def knob_grad():
    return rad([(0, "#ffffff"), (0.7, "#d4d6e0"), (1, "#9da0b3")], cx=0.4, cy=0.35, r=0.6)


def highlight(cx, cy, r):
    return (f'<ellipse cx="{cx - r*0.32:.1f}" cy="{cy - r*0.45:.1f}" rx="{r*0.38:.1f}" ry="{r*0.2:.1f}" fill="#fff" opacity="0.85" transform="rotate(-28 {cx - r*0.32:.1f} {cy - r*0.45:.1f})"/>'
            f'<circle cx="{cx - r*0.62:.1f}" cy="{cy - r*0.12:.1f}" r="{r*0.07:.1f}" fill="#fff" opacity="0.8"/>')


def rim_shadow(cx, cy, r, path=None):
    i, d = rad([(0, "#000", 0), (0.78, "#000", 0), (1, "#2a2c40", 0.28)], cx=0.45, cy=0.42, r=0.6)
    shape = path or f'<circle cx="{cx}" cy="{cy}" r="{r}"/>'
    return shape.replace("/>", f' fill="url(#{i})"/>', 1), d


def eyes(cx, cy, r, mood="happy", gap=0.34, size=0.2):
    ex = r * gap
    er = r * size
    out = []
    for sx in (-1, 1):
        x = cx + sx * ex
        out.append(f'<ellipse cx="{x:.1f}" cy="{cy:.1f}" rx="{er:.1f}" ry="{er*1.15:.1f}" fill="#ffffff" stroke="{EDGE}" stroke-width="3.5"/>'
                   f'<circle cx="{x + sx*er*0.12:.1f}" cy="{cy + er*0.15:.1f}" r="{er*0.58:.1f}" fill="#1b1c2b"/>'
                   f'<circle cx="{x - er*0.12:.1f}" cy="{cy - er*0.1:.1f}" r="{er*0.22:.1f}" fill="#ffffff"/>')
        if mood == "angry":
            # Inner ends low: a frown of the brows.
            out.append(f'<path d="M{x - sx*er*1.1:.1f},{cy - er*0.85:.1f} L{x + sx*er*1.0:.1f},{cy - er*1.6:.1f}" stroke="{EDGE}" stroke-width="6" stroke-linecap="round"/>')
        if mood == "sleepy":
            out.append(f'<path d="M{x - er*1.1:.1f},{cy - er*0.1:.1f} Q{x:.1f},{cy - er*1.4:.1f} {x + er*1.1:.1f},{cy - er*0.1:.1f} Z" fill="#d9dbe6" stroke="{EDGE}" stroke-width="3.5" stroke-linejoin="round"/>')
    if mood == "happy":
        out.append(f'<path d="M{cx - r*0.16:.1f},{cy + r*0.3:.1f} Q{cx:.1f},{cy + r*0.45:.1f} {cx + r*0.16:.1f},{cy + r*0.3:.1f}" fill="none" stroke="{EDGE}" stroke-width="4.5" stroke-linecap="round"/>')
    elif mood == "angry":
        out.append(f'<path d="M{cx - r*0.18:.1f},{cy + r*0.42:.1f} Q{cx:.1f},{cy + r*0.3:.1f} {cx + r*0.18:.1f},{cy + r*0.42:.1f}" fill="none" stroke="{EDGE}" stroke-width="4.5" stroke-linecap="round"/>')
    elif mood == "open":
        out.append(f'<ellipse cx="{cx:.1f}" cy="{cy + r*0.4:.1f}" rx="{r*0.14:.1f}" ry="{r*0.11:.1f}" fill="#3a2030" stroke="{EDGE}" stroke-width="3"/>')
    elif mood == "sleepy":
        out.append(f'<path d="M{cx - r*0.1:.1f},{cy + r*0.35:.1f} L{cx + r*0.1:.1f},{cy + r*0.35:.1f}" stroke="{EDGE}" stroke-width="4" stroke-linecap="round"/>')
    return "".join(out)


def spots(cx, cy, r, seed, n=4):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0.45, 0.72) * r
        s = rnd.uniform(0.08, 0.13) * r
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        if y < cy - r * 0.2 and x < cx:
            continue  # keep the highlight side clean
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{s:.1f}" fill="#b9bccb" opacity="0.8"/>'
                   f'<circle cx="{x - s*0.25:.1f}" cy="{y - s*0.25:.1f}" r="{s*0.45:.1f}" fill="#ffffff" opacity="0.55"/>')
    return "".join(out)


def knobbed_spikes(n, r0, r1, knob_r, kg, rot=0, width=9):
    out = []
    for k in range(n):
        a = math.radians(rot + k * 360 / n)
        x0, y0 = C + r0 * math.cos(a), C + r0 * math.sin(a)
        x1, y1 = C + r1 * math.cos(a), C + r1 * math.sin(a)
        out.append(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{EDGE}" stroke-width="{width+5}" stroke-linecap="round"/>'
                   f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{KNOB}" stroke-width="{width}" stroke-linecap="round"/>'
                   f'<circle cx="{x1:.1f}" cy="{y1:.1f}" r="{knob_r}" fill="url(#{kg})" stroke="{EDGE}" stroke-width="4"/>')
    return "".join(out)


def polar_path(fn, steps=180):
    p = []
    for k in range(steps):
        a = 2 * math.pi * k / steps
        r = fn(a)
        p.append((C + r * math.cos(a), C + r * math.sin(a)))
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in p) + "Z"


def virus(kind, name, hint):
    bg, bd = body_grad(hint)
    kg, kd = knob_grad()
    defs = bd + kd
    R = 64
    back, front = "", ""
    body_shape = f'<circle cx="{C}" cy="{C}" r="{R}"/>'
    face = eyes(C, C + 4, R, "happy")
    if kind == 0:  # common: classic knobbed corona
        back = knobbed_spikes(10, R - 6, R + 30, 11, kg, rot=-90)
    elif kind == 1:  # healer: soft cloud bumps and a cross
        bumps = "".join(f'<circle cx="{C + (R+4)*math.cos(math.radians(a)):.1f}" cy="{C + (R+4)*math.sin(math.radians(a)):.1f}" r="20" fill="url(#{bg})" stroke="{EDGE}" stroke-width="5"/>'
                        for a in range(0, 360, 45))
        back = bumps
        front = (f'<path d="M{C-9},{C-52} h18 v14 h14 v18 h-14 v14 h-18 v-14 h-14 v-18 h14 Z" fill="#ffffff" stroke="{EDGE}" stroke-width="4" stroke-linejoin="round"/>')
        face = eyes(C, C + 14, R, "happy", size=0.17)
    elif kind == 2:  # slower: gooey wavy blob with drips
        path = polar_path(lambda a: R + 9 * math.sin(7 * a) + 4 * math.sin(3 * a + 1))
        body_shape = f'<path d="{path}"/>'
        back = "".join(f'<path d="M{x-9},{C+R-6} Q{x},{C+R+26+dy} {x+9},{C+R-6} Z" fill="#c9ccd9" stroke="{EDGE}" stroke-width="4"/>'
                       f'<circle cx="{x}" cy="{C+R+24+dy}" r="7" fill="#dfe1ea" stroke="{EDGE}" stroke-width="3.5"/>'
                       for x, dy in ((C - 30, 0), (C + 8, 10), (C + 36, -4)))
        face = eyes(C, C, R, "sleepy")
    elif kind == 3:  # spawner: buds growing on the rim
        back = knobbed_spikes(6, R - 4, R + 8, 4, kg, rot=-60, width=12)
        for a in range(-60, 300, 60):
            x, y = C + (R + 16) * math.cos(math.radians(a)), C + (R + 16) * math.sin(math.radians(a))
            back += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="17" fill="url(#{bg})" stroke="{EDGE}" stroke-width="4.5"/>'
                     f'<circle cx="{x-5:.1f}" cy="{y-6:.1f}" r="4.5" fill="#fff" opacity="0.9"/>')
        face = eyes(C, C + 2, R, "open")
    elif kind == 4:  # tracker: one big eye and fine spines
        back = "".join(
            f'<path d="M{C + (R-4)*math.cos(math.radians(a-6)):.1f},{C + (R-4)*math.sin(math.radians(a-6)):.1f} L{C + (R+34)*math.cos(math.radians(a)):.1f},{C + (R+34)*math.sin(math.radians(a)):.1f} L{C + (R-4)*math.cos(math.radians(a+6)):.1f},{C + (R-4)*math.sin(math.radians(a+6)):.1f} Z" fill="#d5d7e2" stroke="{EDGE}" stroke-width="4" stroke-linejoin="round"/>'
            for a in range(0, 360, 30))
        face = (f'<circle cx="{C}" cy="{C+2}" r="30" fill="#ffffff" stroke="{EDGE}" stroke-width="5"/>'
                f'<circle cx="{C+4}" cy="{C+6}" r="17" fill="#1b1c2b"/><circle cx="{C-3}" cy="{C-2}" r="6" fill="#fff"/>'
                f'<path d="M{C-36},{C-26} Q{C},{C-46} {C+36},{C-26}" fill="none" stroke="{EDGE}" stroke-width="6" stroke-linecap="round"/>')
    elif kind == 5:  # regenerator: cilia and a glowing nucleus ring
        back = "".join(
            f'<path d="M{C + (R-2)*math.cos(math.radians(a)):.1f},{C + (R-2)*math.sin(math.radians(a)):.1f} Q{C + (R+16)*math.cos(math.radians(a+8)):.1f},{C + (R+16)*math.sin(math.radians(a+8)):.1f} {C + (R+26)*math.cos(math.radians(a+2)):.1f},{C + (R+26)*math.sin(math.radians(a+2)):.1f}" fill="none" stroke="{EDGE}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M{C + (R-2)*math.cos(math.radians(a)):.1f},{C + (R-2)*math.sin(math.radians(a)):.1f} Q{C + (R+16)*math.cos(math.radians(a+8)):.1f},{C + (R+16)*math.sin(math.radians(a+8)):.1f} {C + (R+26)*math.cos(math.radians(a+2)):.1f},{C + (R+26)*math.sin(math.radians(a+2)):.1f}" fill="none" stroke="#c4c6d4" stroke-width="4" stroke-linecap="round"/>'
            for a in range(0, 360, 20))
        front = (f'<circle cx="{C}" cy="{C}" r="{R-14}" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.8"/>'
                 f'<circle cx="{C}" cy="{C}" r="{R-14}" fill="none" stroke="{EDGE}" stroke-width="2" opacity="0.5" stroke-dasharray="10 8"/>')
        face = eyes(C, C + 2, R, "happy", size=0.18)
    elif kind == 6:  # splasher: splat silhouette with flying droplets
        path = polar_path(lambda a: R + 14 * max(0.0, math.sin(5 * a)) ** 2 - 4 * math.cos(10 * a))
        body_shape = f'<path d="{path}"/>'
        back = "".join(f'<circle cx="{C + d*math.cos(math.radians(a)):.1f}" cy="{C + d*math.sin(math.radians(a)):.1f}" r="{s}" fill="url(#{bg})" stroke="{EDGE}" stroke-width="3.5"/>'
                       for a, d, s in ((-54, 100, 9), (20, 98, 7), (90, 102, 8), (162, 96, 10), (234, 100, 6)))
        face = eyes(C, C, R, "open", size=0.22)
    elif kind == 7:  # sprinter: swept blades like a pinwheel
        blades = ""
        for k in range(6):
            a = math.radians(k * 60 - 90)
            p0 = (C + (R - 8) * math.cos(a - 0.25), C + (R - 8) * math.sin(a - 0.25))
            p1 = (C + (R + 38) * math.cos(a + 0.35), C + (R + 38) * math.sin(a + 0.35))
            p2 = (C + (R - 8) * math.cos(a + 0.35), C + (R - 8) * math.sin(a + 0.35))
            q = (C + (R + 20) * math.cos(a - 0.05), C + (R + 20) * math.sin(a - 0.05))
            blades += (f'<path d="M{p0[0]:.1f},{p0[1]:.1f} Q{q[0]:.1f},{q[1]:.1f} {p1[0]:.1f},{p1[1]:.1f} L{p2[0]:.1f},{p2[1]:.1f} Z" fill="#d3d5e0" stroke="{EDGE}" stroke-width="4.5" stroke-linejoin="round"/>')
        back = blades
        face = eyes(C, C + 2, R, "angry", size=0.18)
    elif kind == 8:  # blaster: sharp star burst and a fuse
        back = (f'<path d="{star_path(C, C, R + 36, R - 6, 14)}" fill="#cfd1dc" stroke="{EDGE}" stroke-width="5" stroke-linejoin="round"/>')
        front = (f'<circle cx="{C}" cy="{C}" r="{R-20}" fill="none" stroke="#9a9db0" stroke-width="3" opacity="0.5"/>')
        face = eyes(C, C + 4, R, "angry", size=0.2)
    elif kind == 9:  # obstacle: armoured hexagon with plates and rivets
        hexp = "M" + " L".join(f"{C + (R+22)*math.cos(math.radians(a)):.1f},{C + (R+22)*math.sin(math.radians(a)):.1f}" for a in range(-90, 270, 60)) + "Z"
        body_shape = f'<path d="{hexp}" stroke-linejoin="round"/>'
        inner = "M" + " L".join(f"{C + (R-4)*math.cos(math.radians(a)):.1f},{C + (R-4)*math.sin(math.radians(a)):.1f}" for a in range(-90, 270, 60)) + "Z"
        front = (f'<path d="{inner}" fill="none" stroke="#9a9db0" stroke-width="4" stroke-linejoin="round"/>'
                 + "".join(f'<line x1="{C + (R-4)*math.cos(math.radians(a)):.1f}" y1="{C + (R-4)*math.sin(math.radians(a)):.1f}" x2="{C + (R+20)*math.cos(math.radians(a)):.1f}" y2="{C + (R+20)*math.sin(math.radians(a)):.1f}" stroke="#9a9db0" stroke-width="4"/>'
                           f'<circle cx="{C + (R+8)*math.cos(math.radians(a+30)):.1f}" cy="{C + (R+8)*math.sin(math.radians(a+30)):.1f}" r="5" fill="#ffffff" stroke="{EDGE}" stroke-width="3"/>'
                           for a in range(-90, 270, 60)))
        face = (f'<path d="M{C-30},{C-4} L{C-10},{C+2} M{C+30},{C-4} L{C+10},{C+2}" stroke="{EDGE}" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M{C-14},{C+24} L{C+14},{C+24}" stroke="{EDGE}" stroke-width="6" stroke-linecap="round"/>')
    elif kind == 10:  # teamer: three joined cells
        parts = [(C, C - 28, 44), (C - 34, C + 26, 40), (C + 34, C + 26, 40)]
        back = knobbed_spikes(9, R + 2, R + 30, 9, kg, rot=-70, width=7)
        cells = ""
        for x, y, r in parts:
            cells += f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#{bg})" stroke="{EDGE}" stroke-width="5"/>'
        for x, y, r in parts:
            cells += highlight(x, y, r) + eyes(x, y + 2, r, "happy", gap=0.36, size=0.22)
        save(f"GameAtlas/BattleAtlas/{name}", VS, VS,
             f'<g filter="url(#shadow)">{back}{cells}</g>', defs, sidecar={"pivot": [0.5, 0.5]})
        return
    elif kind == 11:  # copy: a dividing cell, two mirrored halves
        back = knobbed_spikes(12, R - 4, R + 22, 8, kg, rot=-90, width=7)
        body_shape = (f'<path d="M{C},{C-R+6} C{C-20},{C-R-6} {C-R-18},{C-R+4} {C-R-18},{C} C{C-R-18},{C+R-4} {C-20},{C+R+6} {C},{C+R-6} '
                      f'C{C+20},{C+R+6} {C+R+18},{C+R-4} {C+R+18},{C} C{C+R+18},{C-R+4} {C+20},{C-R-6} {C},{C-R+6} Z"/>')
        front = f'<path d="M{C},{C-R+8} Q{C-8},{C} {C},{C+R-8}" fill="none" stroke="{EDGE}" stroke-width="4" opacity="0.6"/>'
        face = eyes(C - 34, C + 2, 40, "happy", gap=0.3, size=0.26) + eyes(C + 34, C + 2, 40, "happy", gap=0.3, size=0.26)
    filled = body_shape.replace("/>", f' fill="url(#{bg})" stroke="{EDGE}" stroke-width="5"/>', 1)
    shadow_layer, sd = rim_shadow(C, C, R, body_shape)
    defs += sd
    body = (f'<g filter="url(#shadow)">{back}{filled}</g>{shadow_layer}{spots(C, C, R, kind)}{front}'
            f'{highlight(C, C, R)}{face}')
    save(f"GameAtlas/BattleAtlas/{name}", VS, VS, body, defs, sidecar={"pivot": [0.5, 0.5]})


VIRUSES = [("venom_0", "#8fd0ff"), ("venom_healer", "#9dffb0"), ("venom_slower", "#b0c4ff"),
           ("venom_spawner", "#ffd08f"), ("venom_tracker", "#ff9fa8"), ("venom_regenerationer", "#aaffee"),
           ("venom_splasher", "#ffb0e0"), ("venom_sprinter", "#fff08f"), ("venom_blaster", "#ffa07a"),
           ("venom_obstacle", "#c8c8c8"), ("venom_teamer", "#d0a8ff"), ("venom_copy", "#a8ffd0")]


def viruses():
    for k, (n, hint) in enumerate(VIRUSES):
        virus(k, n, hint)
    # Rings drawn around a virus (hit flash, spawn, healer aura); white so the sprite colour tints them.
    gr, dr = rad([(0, "#fff", 0), (0.78, "#fff", 0), (0.86, "#fff", 0.95), (0.93, "#fff", 0.35), (1, "#fff", 0)])
    save("GameAtlas/BattleAtlas/venom_ring", 260, 260, f'<circle cx="130" cy="130" r="128" fill="url(#{gr})"/>', dr,
         sidecar={"pivot": [0.5, 0.5]})
    save("GameAtlas/BattleAtlas/venom_ring_thin", 260, 260,
         '<circle cx="130" cy="130" r="118" fill="none" stroke="#fff" stroke-width="6" opacity="0.9"/>'
         '<circle cx="130" cy="130" r="118" fill="none" stroke="#fff" stroke-width="14" opacity="0.25"/>',
         sidecar={"pivot": [0.5, 0.5]})
    save("GameAtlas/BattleAtlas/venom_ring_dash", 260, 260,
         '<circle cx="130" cy="130" r="118" fill="none" stroke="#fff" stroke-width="8" stroke-dasharray="26 16" stroke-linecap="round" opacity="0.9"/>',
         sidecar={"pivot": [0.5, 0.5]})
    gs, ds = rad([(0, "#000", 0.45), (1, "#000", 0)])
    save("GameAtlas/BattleAtlas/venom_shadow", 200, 80, f'<ellipse cx="100" cy="40" rx="98" ry="38" fill="url(#{gs})"/>', ds)


# ----------------------------------------------------------------------------------------------
# Ship, wingman, shield, side-weapon pods
# ----------------------------------------------------------------------------------------------
def ship(rel, w, h, hull, wing, accent, scale=1.0):
    gh, dh = lin([(0, shade(hull, 0.6)), (0.5, hull), (1, shade(hull, -0.3))], x1=0, y1=0, x2=1, y2=0)
    gw, dw = lin([(0, shade(wing, 0.35)), (1, shade(wing, -0.3))], x1=0, y1=0, x2=0, y2=1)
    gc, dc = rad([(0, "#e8fdff"), (0.45, "#5fd8ff"), (1, "#1560b8")], cx=0.4, cy=0.3, r=0.7)
    gf, df = rad([(0, "#ffffff"), (0.3, "#fff39a"), (0.7, "#ff9a1a", 0.8), (1, "#ff5a00", 0)], cy=0.3, r=0.6)
    E = "#1a2142"
    body = f"""
<g transform="scale({scale})">
<ellipse cx="62" cy="168" rx="12" ry="22" fill="url(#{gf})"/><ellipse cx="98" cy="168" rx="12" ry="22" fill="url(#{gf})"/>
<g filter="url(#shadow)">
  <path d="M80,70 L154,120 L156,140 L110,132 L100,146 L60,146 L50,132 L4,140 L6,120 Z" fill="url(#{gw})" stroke="{E}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M146,112 L156,98 L158,140 L150,138 Z M14,112 L4,98 L2,140 L10,138 Z" fill="{accent}" stroke="{E}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="52" y="118" width="20" height="40" rx="8" fill="#9aa3bd" stroke="{E}" stroke-width="4"/>
  <rect x="88" y="118" width="20" height="40" rx="8" fill="#9aa3bd" stroke="{E}" stroke-width="4"/>
  <path d="M80,6 C96,26 102,60 102,100 L100,150 L60,150 L58,100 C58,60 64,26 80,6 Z" fill="url(#{gh})" stroke="{E}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M62,150 L52,168 L68,160 Z M98,150 L108,168 L92,160 Z" fill="{accent}" stroke="{E}" stroke-width="4" stroke-linejoin="round"/>
</g>
<path d="M34,118 L72,94 L72,104 L30,128 Z M126,118 L88,94 L88,104 L130,128 Z" fill="#ffffff" opacity="0.7"/>
<path d="M80,22 C90,36 93,54 93,72 Q80,80 67,72 C67,54 70,36 80,22 Z" fill="url(#{gc})" stroke="{E}" stroke-width="4"/>
<path d="M76,34 C72,44 71,54 72,64" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.85"/>
<path d="M68,96 L92,96 L90,128 L70,128 Z" fill="{accent}" stroke="{E}" stroke-width="3" stroke-linejoin="round"/>
<circle cx="80" cy="112" r="6" fill="#ffffff" stroke="{E}" stroke-width="3"/>
<path d="M64,26 C60,50 60,80 62,140" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.55" stroke-linecap="round"/>
</g>"""
    save(rel, w, h, body, dh + dw + dc + df, sidecar={"pivot": [0.5, 0.55]})


def ships():
    ship("GameAtlas/BattleAtlas/player_plane", 160, 190, "#eef3ff", "#2f7dff", "#ff5a3c")
    ship("GameAtlas/BattleAtlas/player_plane_2", 160, 190, "#fff4e0", "#ff8a1a", "#8a3cff")
    ship("GameAtlas/BattleAtlas/player_wingman", 96, 114, "#eafff0", "#2fbf71", "#ffd23c", scale=0.6)
    gs, ds = rad([(0, "#7be0ff", 0), (0.7, "#7be0ff", 0.12), (0.92, "#bff3ff", 0.55), (1, "#ffffff", 0.9)])
    save("GameAtlas/BattleAtlas/player_shield", 260, 260,
         f'<circle cx="130" cy="130" r="126" fill="url(#{gs})"/>'
         '<path d="M60,70 A100,100 0 0 1 150,34" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>'
         '<circle cx="130" cy="130" r="124" fill="none" stroke="#dff8ff" stroke-width="3" opacity="0.9"/>', ds,
         sidecar={"pivot": [0.5, 0.5]})
    # Side-weapon pods, mounted left and right of the ship; each carries its weapon's colour.
    cols = ["#2fbf71", "#ff6a2a", "#6a5cff", "#e83a5a", "#f2a900"]
    for i, c in enumerate(cols):
        g, d = lin([(0, shade(c, 0.4)), (1, shade(c, -0.3))], x2=1, y2=0)
        save(f"GameAtlas/BattleAtlas/player_weapon_{i + 1}", 60, 90,
             f'<g filter="url(#shadow)"><path d="M30,4 C44,14 46,30 46,44 L46,74 L14,74 L14,44 C14,30 16,14 30,4 Z" fill="url(#{g})" stroke="#1a2142" stroke-width="4" stroke-linejoin="round"/>'
             '<rect x="22" y="74" width="16" height="10" rx="3" fill="#9aa3bd" stroke="#1a2142" stroke-width="3"/></g>'
             '<circle cx="30" cy="36" r="7" fill="#ffffff" stroke="#1a2142" stroke-width="3"/>'
             '<path d="M22,16 C19,26 19,40 20,62" fill="none" stroke="#fff" stroke-width="3" opacity="0.6" stroke-linecap="round"/>', d,
             sidecar={"pivot": [0.5, 0.5]})


# ----------------------------------------------------------------------------------------------
# Bullets and pick-ups
# ----------------------------------------------------------------------------------------------
def capsule(rel, w, h, core, glow, coin=False):
    gg, dg = rad([(0, glow, 0.9), (0.55, glow, 0.45), (1, glow, 0)])
    gc, dc = lin([(0, "#ffffff"), (0.5, core), (1, shade(core, -0.2))], x2=1, y2=0)
    cw = w * 0.42
    body = (f'<ellipse cx="{w/2}" cy="{h/2}" rx="{w/2}" ry="{h/2}" fill="url(#{gg})"/>'
            f'<rect x="{(w-cw)/2:.1f}" y="{h*0.12:.1f}" width="{cw:.1f}" height="{h*0.76:.1f}" rx="{cw/2:.1f}" fill="url(#{gc})"/>'
            f'<rect x="{w/2 - cw*0.18:.1f}" y="{h*0.18:.1f}" width="{cw*0.36:.1f}" height="{h*0.5:.1f}" rx="{cw*0.18:.1f}" fill="#ffffff" opacity="0.9"/>')
    defs = dg + dc
    if coin:
        cb, cd = coin_svg(w / 2, h * 0.34, w * 0.3)
        body += cb
        defs += cd
    save(rel, w, h, body, defs, sidecar={"pivot": [0.5, 0.5]})


def bullets():
    capsule("GameAtlas/BattleAtlas/bullet_main1", 28, 64, "#7be8ff", "#3ab8ff")
    capsule("GameAtlas/BattleAtlas/bullet_main2", 36, 76, "#ffb36a", "#ff4a2a")
    capsule("GameAtlas/BattleAtlas/bullet_main1_coin", 32, 68, "#ffe066", "#ffb300", coin=True)
    capsule("GameAtlas/BattleAtlas/bullet_main2_coin", 40, 80, "#fff08a", "#ff8a00", coin=True)
    # Green ball.
    gb, db = rad([(0, "#ffffff"), (0.35, "#c8ff7a"), (0.8, "#3fcf3a"), (1, "#1f8a2a")], cx=0.4, cy=0.35)
    gg, dg = rad([(0, "#7aff6a", 0.6), (1, "#7aff6a", 0)])
    save("GameAtlas/BattleAtlas/bullet_weapon1", 64, 64,
         f'<circle cx="32" cy="32" r="32" fill="url(#{gg})"/><circle cx="32" cy="32" r="19" fill="url(#{gb})" stroke="#0f5a1a" stroke-width="3"/>'
         '<ellipse cx="26" cy="24" rx="7" ry="4" fill="#fff" opacity="0.8"/>', db + dg, sidecar={"pivot": [0.5, 0.5]})
    # Fire ball: a teardrop flame pointing up.
    gf, df = rad([(0, "#ffffff"), (0.3, "#fff27a"), (0.65, "#ff8a1a"), (1, "#e8340f")], cy=0.65, r=0.6)
    go, do = rad([(0, "#ff7a1a", 0.55), (1, "#ff3a00", 0)], cy=0.6)
    save("GameAtlas/BattleAtlas/bullet_weapon2", 64, 96,
         f'<ellipse cx="32" cy="58" rx="32" ry="38" fill="url(#{go})"/>'
         f'<path d="M32,4 C40,24 54,40 54,62 C54,78 44,90 32,90 C20,90 10,78 10,62 C10,40 24,24 32,4 Z" fill="url(#{gf})"/>'
         '<path d="M32,40 C36,50 42,58 42,68 C42,76 38,82 32,82 C26,82 22,76 22,68 C22,58 28,50 32,40 Z" fill="#fffbe0" opacity="0.85"/>', df + do,
         sidecar={"pivot": [0.5, 0.4]})
    # Laser beam: stretched vertically (9-slice top and bottom caps).
    gl, dl = lin([(0, "#ff4ad8", 0), (0.25, "#ff4ad8", 0.7), (0.42, "#ffd0f4"), (0.5, "#ffffff"), (0.58, "#ffd0f4"), (0.75, "#ff4ad8", 0.7), (1, "#ff4ad8", 0)], x2=1, y2=0)
    save("GameAtlas/BattleAtlas/bullet_weapon3", 48, 128,
         f'<rect x="0" y="0" width="48" height="128" rx="24" fill="url(#{gl})"/>', dl,
         sidecar={"border": [0, 24, 0, 24], "pivot": [0.5, 0]})
    # Rocket.
    gr, dr = lin([(0, "#ffffff"), (0.5, "#dfe4f2"), (1, "#8f97b0")], x2=1, y2=0)
    gt, dt = rad([(0, "#ffffff"), (0.35, "#fff08a"), (0.8, "#ff7a1a", 0.7), (1, "#ff3a00", 0)], cy=0.2, r=0.7)
    save("GameAtlas/BattleAtlas/bullet_weapon4", 36, 84,
         f'<ellipse cx="18" cy="70" rx="10" ry="14" fill="url(#{gt})"/>'
         f'<path d="M18,2 C26,12 28,26 28,40 L28,58 L8,58 L8,40 C8,26 10,12 18,2 Z" fill="url(#{gr})" stroke="#1a2142" stroke-width="3" stroke-linejoin="round"/>'
         '<path d="M18,2 C23,8 25,14 26,20 L10,20 C11,14 13,8 18,2 Z" fill="#e83a5a" stroke="#1a2142" stroke-width="3" stroke-linejoin="round"/>'
         '<path d="M8,44 L1,62 L8,58 Z M28,44 L35,62 L28,58 Z" fill="#e83a5a" stroke="#1a2142" stroke-width="3" stroke-linejoin="round"/>'
         '<circle cx="18" cy="34" r="4" fill="#2f8cff" stroke="#1a2142" stroke-width="2"/>', dr + dt, sidecar={"pivot": [0.5, 0.5]})
    # Rocket blast area.
    gx, dx = rad([(0, "#ffffff", 1), (0.25, "#fff27a", 0.95), (0.55, "#ff8a1a", 0.75), (0.85, "#e8340f", 0.35), (1, "#e8340f", 0)])
    save("GameAtlas/BattleAtlas/bullet_weapon4_bomb", 200, 200,
         f'<circle cx="100" cy="100" r="100" fill="url(#{gx})"/>'
         f'<path d="{star_path(100, 100, 92, 48, 10)}" fill="#fff6c0" opacity="0.45"/>', dx, sidecar={"pivot": [0.5, 0.5]})
    # Thunder bolt.
    gy, dy = rad([(0, "#fff27a", 0.6), (1, "#ffd000", 0)])
    save("GameAtlas/BattleAtlas/bullet_weapon5", 48, 88,
         f'<ellipse cx="24" cy="44" rx="24" ry="44" fill="url(#{gy})"/>'
         '<path d="M30,2 L10,46 L24,46 L16,86 L40,36 L26,36 L34,2 Z" fill="#fff6a0" stroke="#ffb000" stroke-width="3" stroke-linejoin="round"/>'
         '<path d="M29,10 L17,40" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>', dy, sidecar={"pivot": [0.5, 0.5]})
    # Thunder net burst.
    rnd = random.Random(5)
    net = ""
    for k in range(10):
        a = k * 36
        pts_ = [(100, 100)]
        for s in range(1, 5):
            r = s * 22
            aa = math.radians(a + rnd.uniform(-12, 12))
            pts_.append((100 + r * math.cos(aa), 100 + r * math.sin(aa)))
        net += f'<polyline points="{pts(pts_)}" fill="none" stroke="#fff6a0" stroke-width="4" stroke-linejoin="round"/>'
    rings = "".join(f'<circle cx="100" cy="100" r="{r}" fill="none" stroke="#ffe94a" stroke-width="3" stroke-dasharray="14 10" opacity="0.85"/>' for r in (40, 70))
    gn, dn = rad([(0, "#fff27a", 0.5), (0.6, "#ffd000", 0.2), (1, "#ffd000", 0)])
    save("GameAtlas/BattleAtlas/bullet_weapon5_bomb", 200, 200,
         f'<circle cx="100" cy="100" r="100" fill="url(#{gn})"/><g filter="url(#glow)">{net}{rings}</g>', dn, sidecar={"pivot": [0.5, 0.5]})
    # Boomerang.
    gm, dm = lin([(0, "#c8ff7a"), (1, "#2fa53a")])
    save("GameAtlas/BattleAtlas/bullet_weapon6", 80, 80,
         f'<g filter="url(#shadow)"><g transform="translate(40,38) scale(0.95)"><path d="M0,-14 C10,-14 34,8 38,20 C40,28 32,30 26,26 C18,18 6,6 0,6 C-6,6 -18,18 -26,26 C-32,30 -40,28 -38,20 C-34,8 -10,-14 0,-14 Z" fill="url(#{gm})" stroke="#0f4a1a" stroke-width="4" stroke-linejoin="round"/></g></g>'
         '<g transform="translate(40,38) scale(0.95)"><path d="M-33,18 C-28,6 -10,-9 0,-9 C10,-9 28,6 33,18" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/></g>', dm,
         sidecar={"pivot": [0.5, 0.5]})
    # Orbiting defense orb and its trail.
    go2, do2 = rad([(0, "#ffffff"), (0.35, "#d8c2ff"), (0.8, "#8a5cff"), (1, "#4a2aa8")], cx=0.4, cy=0.35)
    gh, dh = rad([(0, "#b08cff", 0.6), (1, "#b08cff", 0)])
    save("GameAtlas/BattleAtlas/bullet_weapon7", 72, 72,
         f'<circle cx="36" cy="36" r="36" fill="url(#{gh})"/><circle cx="36" cy="36" r="20" fill="url(#{go2})" stroke="#2a1670" stroke-width="3"/>'
         '<ellipse cx="30" cy="27" rx="8" ry="4" fill="#fff" opacity="0.85"/>', do2 + dh, sidecar={"pivot": [0.5, 0.5]})
    gtr, dtr = lin([(0, "#b08cff", 0), (1, "#e0d0ff", 0.8)])
    save("GameAtlas/BattleAtlas/bullet_weapon7_trail", 32, 128,
         f'<rect x="4" y="0" width="24" height="128" rx="12" fill="url(#{gtr})"/>', dtr, sidecar={"border": [0, 16, 0, 16], "pivot": [0.5, 1]})
    # Field pick-ups.
    save("GameAtlas/BattleAtlas/coin", 64, 64, *coin_svg(32, 31, 26), sidecar={"pivot": [0.5, 0.5]})
    save("GameAtlas/BattleAtlas/diamond", 64, 64, *diamond_svg(32, 33, 27), sidecar={"pivot": [0.5, 0.5]})
    save("GameAtlas/BattleAtlas/heart", 64, 64, *heart_svg(32, 33, 27), sidecar={"pivot": [0.5, 0.5]})


# ----------------------------------------------------------------------------------------------
# Hit-count glyphs ("bingdu_" + character) and effect particles
# ----------------------------------------------------------------------------------------------
def glyphs():
    chars = [str(d) for d in range(10)] + list("KMBTPEZYS") + ["."]
    for ch in chars:
        # Advance of DejaVu Sans Bold at 62 px plus the outline, so glyphs sit snugly side by side.
        w = 32 if ch == "." else (76 if ch == "M" else (60 if ch.isalpha() else 54))
        t = (f'font-family="DejaVu Sans" font-weight="bold" font-size="62" text-anchor="middle"')
        body = (f'<text x="{w/2}" y="62" {t} fill="none" stroke="#1a1c33" stroke-width="10" stroke-linejoin="round">{ch}</text>'
                f'<text x="{w/2}" y="62" {t} fill="#ffffff">{ch}</text>')
        save(f"GameAtlas/MainAtlas/bingdu_{ch}", w, 76, body, sidecar={"pivot": [0.5, 0.5]})


def effects():
    g, d = rad([(0, "#fff", 1), (0.4, "#fff", 0.5), (1, "#fff", 0)])
    save("GameAtlas/EffectAtlas/fx_glow", 128, 128, f'<circle cx="64" cy="64" r="64" fill="url(#{g})"/>', d)
    g, d = rad([(0, "#fff", 1), (1, "#fff", 0)])
    save("GameAtlas/EffectAtlas/fx_spark", 64, 64,
         f'<circle cx="32" cy="32" r="14" fill="url(#{g})"/><path d="M32,0 Q35,29 64,32 Q35,35 32,64 Q29,35 0,32 Q29,29 32,0 Z" fill="#fff"/>', d)
    save("GameAtlas/EffectAtlas/fx_star", 64, 64, f'<path d="{star_path(32, 32, 30, 13, 5)}" fill="#fff"/>')
    g, d = rad([(0, "#fff", 0), (0.7, "#fff", 0), (0.85, "#fff", 1), (1, "#fff", 0)])
    save("GameAtlas/EffectAtlas/fx_ring", 200, 200, f'<circle cx="100" cy="100" r="100" fill="url(#{g})"/>', d)
    g, d = rad([(0, "#fff", 0.8), (0.6, "#fff", 0.35), (1, "#fff", 0)])
    save("GameAtlas/EffectAtlas/fx_smoke", 128, 128,
         f'<circle cx="54" cy="70" r="44" fill="url(#{g})"/><circle cx="78" cy="56" r="40" fill="url(#{g})"/><circle cx="64" cy="80" r="36" fill="url(#{g})"/>', d)
    g, d = rad([(0, "#fff", 1), (0.2, "#fff", 0.8), (1, "#fff", 0)])
    save("GameAtlas/EffectAtlas/fx_flash", 256, 256, f'<circle cx="128" cy="128" r="128" fill="url(#{g})"/>', d)
    # Virus chips: light grey shards that the sprite colour tints.
    shapes = ["M6,20 L22,4 L42,12 L38,36 L14,40 Z", "M4,24 Q10,4 30,6 Q46,14 40,34 Q22,46 4,24 Z", "M8,8 L40,14 L30,42 Z"]
    for i, p in enumerate(shapes):
        gc, dc = rad([(0, "#ffffff"), (1, "#b8bbca")], cx=0.35, cy=0.3)
        save(f"GameAtlas/EffectAtlas/fx_chip_{i + 1}", 48, 48,
             f'<path d="{p}" fill="url(#{gc})" stroke="#6c6f84" stroke-width="3" stroke-linejoin="round"/>', dc)
    # Hit burst for bullets striking a virus.
    save("GameAtlas/EffectAtlas/fx_hit", 96, 96,
         f'<path d="{star_path(48, 48, 46, 14, 8)}" fill="#fff" opacity="0.9"/><circle cx="48" cy="48" r="16" fill="#fff"/>')


# ----------------------------------------------------------------------------------------------
# Backgrounds: calm deep-space / microscopic fields, 1080 x 1920, one palette per chapter
# ----------------------------------------------------------------------------------------------
BGS = [
    # top, bottom, nebula colours, cell colour, star tint
    ("#2a1a5e", "#0d0820", ["#ff4fa8", "#6a3cff", "#2ad1ff"], "#b69cff", "#ffe9ff"),
    ("#0a3f74", "#03142c", ["#1fd1c1", "#2a7dff", "#7af0ff"], "#7ae8ff", "#e9fbff"),
    ("#7a2524", "#240808", ["#ff5a3c", "#ff9a3c", "#c21f5a"], "#ff9a8a", "#fff0e0"),
    ("#3a0f5a", "#12051f", ["#ff3cd2", "#8a3cff", "#ff7ab0"], "#e59cff", "#ffe0ff"),
    ("#0c4a3a", "#031812", ["#3cff9a", "#1fb3c8", "#c8ff5a"], "#8affc8", "#eafff4"),
    ("#5a3208", "#1c0c02", ["#ffb21a", "#ff5a1a", "#ffe45c"], "#ffd08a", "#fff6e0"),
    ("#1d4f7a", "#081626", ["#a8e8ff", "#5aa8ff", "#ffffff"], "#d0f2ff", "#ffffff"),
]


def background(i, top, bottom, nebulae, cell, star):
    W, H = 1080, 1920
    rnd = random.Random(100 + i)
    gsky, dsky = lin([(0, top), (0.55, mix(top, bottom, 0.6)), (1, bottom)])
    defs = dsky + ('<filter id="neb" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="90"/></filter>'
                   '<filter id="cellblur" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3"/></filter>'
                   '<filter id="far" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="10"/></filter>')
    parts = [f'<rect width="{W}" height="{H}" fill="url(#{gsky})"/>']
    # Nebula clouds.
    neb = []
    for k in range(7):
        c = nebulae[k % len(nebulae)]
        x, y = rnd.uniform(-100, W + 100), rnd.uniform(0, H)
        rx, ry = rnd.uniform(220, 420), rnd.uniform(160, 360)
        neb.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="{c}" opacity="{rnd.uniform(0.18, 0.32):.2f}"/>')
    parts.append(f'<g filter="url(#neb)">{"".join(neb)}</g>')
    # Far, blurred cells.
    far = []
    for k in range(9):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(60, 150)
        far.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{cell}" opacity="0.07"/>'
                   f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="none" stroke="{cell}" stroke-width="10" opacity="0.12"/>')
    parts.append(f'<g filter="url(#far)">{"".join(far)}</g>')
    # Near cells with membranes and a nucleus, kept faint so the battle reads on top.
    gcell, dcell = rad([(0, cell, 0.02), (0.75, cell, 0.08), (0.93, cell, 0.26), (1, cell, 0)])
    gnuc, dnuc = rad([(0, cell, 0.35), (1, cell, 0)])
    defs += dcell + dnuc
    near = []
    for k in range(6):
        x, y, r = rnd.uniform(40, W - 40), rnd.uniform(80, H - 80), rnd.uniform(50, 110)
        near.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="url(#{gcell})"/>'
                    f'<circle cx="{x + r*0.2:.0f}" cy="{y - r*0.15:.0f}" r="{r*0.3:.0f}" fill="url(#{gnuc})"/>'
                    f'<path d="M{x - r*0.6:.0f},{y - r*0.55:.0f} A{r*0.85:.0f},{r*0.85:.0f} 0 0 1 {x + r*0.1:.0f},{y - r*0.84:.0f}" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.18"/>')
    parts.append(f'<g filter="url(#cellblur)">{"".join(near)}</g>')
    parts.append(motif(i, rnd, cell, W, H))
    # Drifting specks and stars.
    stars = []
    for k in range(170):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        r = rnd.choice([1.2, 1.6, 2.0, 2.4, 3.2])
        stars.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="{star}" opacity="{rnd.uniform(0.25, 0.85):.2f}"/>')
    for k in range(9):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        s = rnd.uniform(9, 16)
        stars.append(f'<path d="M{x:.0f},{y - s:.0f} Q{x + 1.5:.0f},{y - 1.5:.0f} {x + s:.0f},{y:.0f} Q{x + 1.5:.0f},{y + 1.5:.0f} {x:.0f},{y + s:.0f} Q{x - 1.5:.0f},{y + 1.5:.0f} {x - s:.0f},{y:.0f} Q{x - 1.5:.0f},{y - 1.5:.0f} {x:.0f},{y - s:.0f} Z" fill="{star}" opacity="0.8"/>'
                     f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s*0.7:.0f}" fill="{star}" opacity="0.12"/>')
    parts.append("".join(stars))
    # Vignette keeps the edges calm.
    gv, dv = rad([(0, "#000", 0), (0.7, "#000", 0), (1, "#000", 0.45)], r=0.75)
    defs += dv
    parts.append(f'<rect width="{W}" height="{H}" fill="url(#{gv})"/>')
    save(f"GameAtlas/background_{i}", W, H, "\n".join(parts), defs)


def motif(i, rnd, cell, W, H):
    """One faint theme per chapter, under the stars."""
    out = []
    if i == 1:  # a ringed planet far away
        g, d = rad([(0, "#ffffff", 0.22), (0.6, cell, 0.16), (1, cell, 0.04)], cx=0.35, cy=0.3)
        out.append(f'<defs>{d}</defs><g opacity="0.8"><circle cx="860" cy="1560" r="230" fill="url(#{g})"/>'
                   f'<ellipse cx="860" cy="1560" rx="380" ry="70" fill="none" stroke="{cell}" stroke-width="14" opacity="0.22" transform="rotate(-18 860 1560)"/></g>')
    elif i == 3:  # drifting red cells, dimpled discs
        for _ in range(14):
            x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(40, 80)
            a = rnd.uniform(0, 180)
            out.append(f'<g transform="rotate({a:.0f} {x:.0f} {y:.0f})" opacity="0.16"><ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{r:.0f}" ry="{r*0.8:.0f}" fill="{cell}"/>'
                       f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{r*0.5:.0f}" ry="{r*0.38:.0f}" fill="#000" opacity="0.35"/></g>')
    elif i == 4:  # a slow double helix
        for phase in (0, math.pi):
            p = [(100 + 880 * t / 60 + 120 * math.sin(t / 6 + phase), 1900 - 1880 * t / 60) for t in range(61)]
            out.append(f'<polyline points="{pts(p)}" fill="none" stroke="{cell}" stroke-width="10" opacity="0.14" stroke-linecap="round"/>')
        for t in range(0, 61, 3):
            x0 = 100 + 880 * t / 60
            y = 1900 - 1880 * t / 60
            out.append(f'<line x1="{x0 + 120*math.sin(t/6):.0f}" y1="{y:.0f}" x2="{x0 + 120*math.sin(t/6 + math.pi):.0f}" y2="{y:.0f}" stroke="{cell}" stroke-width="5" opacity="0.1"/>')
    elif i == 5:  # rod-shaped bacteria with tails
        for _ in range(11):
            x, y, l = rnd.uniform(60, W - 60), rnd.uniform(60, H - 60), rnd.uniform(70, 130)
            a = rnd.uniform(0, 180)
            out.append(f'<g transform="rotate({a:.0f} {x:.0f} {y:.0f})" opacity="0.17"><rect x="{x - l/2:.0f}" y="{y - 18:.0f}" width="{l:.0f}" height="36" rx="18" fill="{cell}"/>'
                       f'<path d="M{x + l/2:.0f},{y:.0f} q20,-16 40,0 t40,0" fill="none" stroke="{cell}" stroke-width="4"/></g>')
    elif i == 6:  # a honeycomb membrane fading down
        r = 60
        for row in range(9):
            for col in range(11):
                cx = col * r * 1.73 + (row % 2) * r * 0.87 - 40
                cy = row * r * 1.5 - 20
                hexp = " ".join(f"{cx + r*math.cos(math.radians(a)):.0f},{cy + r*math.sin(math.radians(a)):.0f}" for a in range(30, 390, 60))
                out.append(f'<polygon points="{hexp}" fill="none" stroke="{cell}" stroke-width="4" opacity="{0.16 * (1 - row / 9):.3f}"/>')
    elif i == 7:  # ice crystals
        for _ in range(8):
            x, y, r = rnd.uniform(60, W - 60), rnd.uniform(60, H - 60), rnd.uniform(30, 70)
            arms = "".join(f'<line x1="{x:.0f}" y1="{y:.0f}" x2="{x + r*math.cos(math.radians(a)):.0f}" y2="{y + r*math.sin(math.radians(a)):.0f}"/>'
                           f'<line x1="{x + r*0.55*math.cos(math.radians(a)):.0f}" y1="{y + r*0.55*math.sin(math.radians(a)):.0f}" x2="{x + r*0.8*math.cos(math.radians(a+20)):.0f}" y2="{y + r*0.8*math.sin(math.radians(a+20)):.0f}"/>'
                           f'<line x1="{x + r*0.55*math.cos(math.radians(a)):.0f}" y1="{y + r*0.55*math.sin(math.radians(a)):.0f}" x2="{x + r*0.8*math.cos(math.radians(a-20)):.0f}" y2="{y + r*0.8*math.sin(math.radians(a-20)):.0f}"/>'
                           for a in range(0, 360, 60))
            out.append(f'<g stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.16">{arms}</g>')
    return "".join(out)


def backgrounds():
    for i, b in enumerate(BGS, start=1):
        background(i, *b)


# ----------------------------------------------------------------------------------------------
# "Drag to shoot" hint per language
# ----------------------------------------------------------------------------------------------
HINTS = {
    "drag-to-shoot": ("DRAG TO SHOOT", "DejaVu Sans"),
    "drag-to-shoot_de": ("ZIEHEN ZUM SCHIESSEN", "DejaVu Sans"),
    "drag-to-shoot_spanish": ("ARRASTRA PARA DISPARAR", "DejaVu Sans"),
    "drag-to-shoot_portuguese": ("ARRASTE PARA ATIRAR", "DejaVu Sans"),
    "drag-to-shoot_ru": ("ПРОВЕДИ, ЧТОБЫ СТРЕЛЯТЬ", "DejaVu Sans"),
    "drag-to-shoot_cn": ("拖动射击", "WenQuanYi Micro Hei"),
    "drag-to-shoot_traditional": ("拖動射擊", "WenQuanYi Micro Hei"),
    "drag-to-shoot_korean": ("드래그하여 발사", "WenQuanYi Micro Hei"),
}


def hints():
    for name, (text, font) in HINTS.items():
        size = 64 if len(text) <= 14 else max(38, int(64 * 14 / len(text)))
        if font != "DejaVu Sans":
            size = 70
        t = f'font-family="{font}" font-weight="bold" font-size="{size}" text-anchor="middle"'
        body = (
            # Left and right arrows around a finger: drag sideways.
            '<g filter="url(#shadow)">'
            '<path d="M60,70 L110,30 L110,52 L180,52 L180,88 L110,88 L110,110 Z" fill="#ffe45c" stroke="#1a1c33" stroke-width="6" stroke-linejoin="round"/>'
            '<path d="M740,70 L690,30 L690,52 L620,52 L620,88 L690,88 L690,110 Z" fill="#ffe45c" stroke="#1a1c33" stroke-width="6" stroke-linejoin="round"/>'
            '<g transform="translate(354,4) scale(0.75)">'
            '<path d="M40,20 c0,-12 18,-12 18,0 l0,48 l6,-4 c0,-10 16,-10 16,0 l0,6 c2,-9 16,-9 16,1 l0,6 c2,-8 15,-7 15,3 l0,34 c0,22 -14,38 -36,38 l-14,0 c-14,0 -22,-8 -30,-20 l-18,-28 c-6,-10 6,-18 14,-10 l13,13 Z" fill="#ffffff" stroke="#1a1c33" stroke-width="6" stroke-linejoin="round"/>'
            '</g></g>'
            f'<text x="400" y="236" {t} fill="none" stroke="#1a1c33" stroke-width="12" stroke-linejoin="round">{text}</text>'
            f'<text x="400" y="236" {t} fill="#ffffff">{text}</text>')
        save(f"GameAtlas/MainAtlas/{name}", 800, 260, body, sidecar={"pivot": [0.5, 0.5]})


# ----------------------------------------------------------------------------------------------
# Extra screen icons, solid helpers and big effects
# ----------------------------------------------------------------------------------------------
def round_icon(rel, base, glyph, size=100, defs=""):
    g, d = rad([(0, shade(base, 0.45)), (0.65, base), (1, shade(base, -0.3))], cx=0.4, cy=0.3, r=0.8)
    s = size / 100.0
    body = (f'<g transform="scale({s:.4f})"><g filter="url(#shadow)"><circle cx="50" cy="48" r="42" fill="url(#{g})" stroke="{shade(base, -0.6)}" stroke-width="5"/></g>'
            f'{glyph}<path d="M20,34 A34,34 0 0 1 58,12" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.4"/></g>')
    save(rel, size, size, body, d + defs)


def extra_icons():
    M = "GameAtlas/MainAtlas/"
    round_icon(M + "icon_firepower", "#ff5a36", g_flame(50, 50, 1.0))
    round_icon(M + "icon_firespeed", "#ffb21a", g_bullet(36, 52, 0.7) + g_bullet(50, 44, 0.7) + g_bullet(64, 52, 0.7))
    cb, cd = coin_svg(50, 48, 22)
    round_icon(M + "icon_coinvalue", "#2fbf71", cb + g_arrow(72, 68, up=True, fill="#9dff6a", sc=0.6), defs=cd)
    round_icon(M + "icon_offline", "#2f7dff",
               '<circle cx="50" cy="48" r="24" fill="#ffffff" stroke="#1d1f33" stroke-width="4"/>'
               '<path d="M50,32 L50,48 L62,56" fill="none" stroke="#1d1f33" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
               '<circle cx="50" cy="48" r="3" fill="#1d1f33"/>')
    round_icon(M + "icon_task", "#8a5cff",
               '<rect x="32" y="26" width="36" height="46" rx="6" fill="#ffffff" stroke="#1d1f33" stroke-width="4"/>'
               '<rect x="42" y="20" width="16" height="10" rx="3" fill="#ffd23c" stroke="#1d1f33" stroke-width="3"/>'
               '<path d="M38,42 l5,5 l9,-10 M38,58 l5,5 l9,-10" fill="none" stroke="#2fbf71" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
               '<path d="M56,44 h8 M56,60 h8" stroke="#9aa3bd" stroke-width="4" stroke-linecap="round"/>')
    round_icon(M + "icon_shop", "#ff8a1a",
               '<path d="M26,30 h8 l8,28 h26 l6,-20 h-36" fill="none" stroke="#1d1f33" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
               '<path d="M26,30 h8 l8,28 h26 l6,-20 h-36" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
               '<circle cx="44" cy="68" r="5" fill="#fff" stroke="#1d1f33" stroke-width="3"/><circle cx="64" cy="68" r="5" fill="#fff" stroke="#1d1f33" stroke-width="3"/>')
    round_icon(M + "icon_level", "#23b5e8", f'<path d="{star_path(50, 48, 26, 11, 5)}" fill="#ffe45c" {OUT}/>')
    round_icon(M + "icon_check", "#43c63a",
               '<path d="M30,50 L44,64 L70,34" fill="none" stroke="#1d1f33" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
               '<path d="M30,50 L44,64 L70,34" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    round_icon(M + "icon_lock", "#7b8294",
               '<path d="M38,44 v-8 a12,12 0 0 1 24,0 v8" fill="none" stroke="#1d1f33" stroke-width="10"/>'
               '<path d="M38,44 v-8 a12,12 0 0 1 24,0 v8" fill="none" stroke="#d8dce6" stroke-width="5"/>'
               '<rect x="32" y="42" width="36" height="28" rx="6" fill="#ffd23c" stroke="#1d1f33" stroke-width="4"/>'
               '<circle cx="50" cy="54" r="4" fill="#1d1f33"/>')
    round_icon(M + "icon_boss", "#c2365d",
               '<path d="M30,46 C30,30 40,24 50,24 C60,24 70,30 70,46 C70,56 64,60 62,62 L62,70 L38,70 L38,62 C36,60 30,56 30,46 Z" fill="#ffffff" stroke="#1d1f33" stroke-width="4" stroke-linejoin="round"/>'
               '<circle cx="41" cy="47" r="6" fill="#1d1f33"/><circle cx="59" cy="47" r="6" fill="#1d1f33"/>'
               '<path d="M46,70 v-6 M54,70 v-6" stroke="#1d1f33" stroke-width="3"/>')
    # Treasure chest for the lucky box and rewards: closed and open.
    for name, opened in (("icon_chest", False), ("icon_chest_open", True)):
        gw, dw = lin([(0, "#d4894a"), (1, "#8a4a1f")])
        lid = ('<path d="M18,48 Q18,22 60,22 Q102,22 102,48 Z" fill="url(#%s)" stroke="#3a1a08" stroke-width="5" stroke-linejoin="round"/>' % gw) if not opened else \
              ('<path d="M22,40 Q26,10 66,6 Q100,6 104,28 L22,40 Z" fill="url(#%s)" stroke="#3a1a08" stroke-width="5" stroke-linejoin="round"/>' % gw)
        glow = '<ellipse cx="60" cy="52" rx="40" ry="16" fill="#fff6a0" opacity="0.9" filter="url(#soft2)"/>' if opened else ""
        body = (f'<g filter="url(#shadow)">{glow}{lid}'
                f'<rect x="18" y="48" width="84" height="50" rx="6" fill="url(#{gw})" stroke="#3a1a08" stroke-width="5"/>'
                '<rect x="18" y="56" width="84" height="8" fill="#ffc21f" stroke="#3a1a08" stroke-width="3"/>'
                '<rect x="52" y="50" width="16" height="22" rx="3" fill="#ffd84a" stroke="#3a1a08" stroke-width="3"/>'
                '<circle cx="60" cy="62" r="3" fill="#3a1a08"/></g>')
        if opened:
            body += coin_svg(46, 44, 10)[0] + coin_svg(70, 40, 11)[0]
            dw += coin_svg(46, 44, 10)[1] + coin_svg(70, 40, 11)[1]
        save(M + name, 120, 110, body, dw)
    # Level path nodes: done, current, locked.
    for name, base in (("level_node", "#43c63a"), ("level_node_current", "#ffb21a"), ("level_node_locked", "#7b8294")):
        g, d = rad([(0, shade(base, 0.5)), (0.7, base), (1, shade(base, -0.35))], cx=0.4, cy=0.3, r=0.8)
        save(M + name, 120, 120,
             f'<g filter="url(#shadow)"><circle cx="60" cy="60" r="50" fill="{shade(base, -0.55)}"/><circle cx="60" cy="56" r="48" fill="url(#{g})" stroke="{shade(base, -0.6)}" stroke-width="5"/></g>'
             '<ellipse cx="46" cy="30" rx="20" ry="9" fill="#fff" opacity="0.45"/>', d, sidecar={"pivot": [0.5, 0.5]})
    # Boss warning banner: hazard stripes and a skull, no text (the screen adds its own).
    stripes = "".join(f'<path d="M{x},0 L{x+40},0 L{x},80 L{x-40},80 Z" fill="#1d1f33"/>' for x in range(0, 880, 80))
    gb, db = lin([(0, "#ff5a5a"), (1, "#b81d37")])
    save(M + "boss_warning", 800, 160,
         f'<defs><clipPath id="band"><rect x="0" y="40" width="800" height="80"/></clipPath></defs>'
         f'<rect x="0" y="30" width="800" height="100" fill="url(#{gb})" opacity="0.92"/>'
         f'<g clip-path="url(#band)" opacity="0.35" transform="translate(0,40)">{stripes}</g>'
         '<rect x="0" y="30" width="800" height="10" fill="#ffe45c"/><rect x="0" y="120" width="800" height="10" fill="#ffe45c"/>', db,
         sidecar={"border": [0, 40, 0, 40], "pivot": [0.5, 0.5]})
    # Solid helpers: a white square (9-sliced, for fills and dimming) and a white disc.
    save(M + "white", 16, 16, '<rect width="16" height="16" fill="#ffffff"/>', sidecar={"border": [4, 4, 4, 4], "pivot": [0.5, 0.5]})
    save(M + "circle_white", 64, 64, '<circle cx="32" cy="32" r="31" fill="#ffffff"/>')
    gd, dd = rad([(0, "#000", 0), (0.6, "#000", 0.25), (1, "#000", 0.7)])
    save(M + "vignette", 256, 256, f'<rect width="256" height="256" fill="url(#{gd})"/>', dd)


def side_bar_icons():
    M = "GameAtlas/MainAtlas/"
    # The item shop's own mark (boosts), so it never reads as the diamond shop's cart: a lightning bolt
    # over a rising arrow.
    round_icon(M + "icon_boosts", "#d63d8c",
               '<path d="M32,40 L50,22 L68,40 L58,40 L58,70 L42,70 L42,40 Z" fill="#ffffff" opacity="0.35"/>'
               '<path d="M56,16 L30,52 L47,52 L40,80 L70,40 L53,40 L60,16 Z" fill="#ffe45c" stroke="#1d1f33" stroke-width="5" stroke-linejoin="round"/>'
               '<path d="M54,24 L38,47" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')


def big_effects():
    E = "GameAtlas/EffectAtlas/"
    g, d = rad([(0, "#fff", 0), (0.72, "#fff", 0), (0.86, "#fff", 0.9), (0.93, "#fff", 0.4), (1, "#fff", 0)])
    save(E + "fx_shockwave", 400, 400, f'<circle cx="200" cy="200" r="200" fill="url(#{g})"/>', d)
    g, d = rad([(0, "#fff", 1), (0.3, "#fff", 0.5), (1, "#fff", 0)])
    rays = "".join(f'<path d="M128,128 L{128 + 128*math.cos(math.radians(a - 4)):.1f},{128 + 128*math.sin(math.radians(a - 4)):.1f} L{128 + 128*math.cos(math.radians(a + 4)):.1f},{128 + 128*math.sin(math.radians(a + 4)):.1f} Z" fill="url(#{g})"/>'
                   for a in range(0, 360, 30))
    save(E + "fx_rays", 256, 256, f'{rays}<circle cx="128" cy="128" r="40" fill="url(#{g})"/>', d)
    g, d = lin([(0, "#fff", 0), (0.5, "#fff", 0.8), (1, "#fff", 0)], x2=1, y2=0)
    save(E + "fx_streak", 32, 128, f'<rect x="4" y="0" width="24" height="128" rx="12" fill="url(#{g})"/>', d)
    g, d = rad([(0, "#fff", 1), (1, "#fff", 0)])
    save(E + "fx_dot", 32, 32, f'<circle cx="16" cy="16" r="16" fill="url(#{g})"/>', d)


def main():
    ui_buttons()
    ui_frames()
    panels()
    icons()
    boosts()
    items()
    weapons()
    viruses()
    ships()
    bullets()
    glyphs()
    effects()
    extra_icons()
    big_effects()
    backgrounds()
    hints()
    side_bar_icons()  # last, so the gradient ids of the files above stay as they were
    print(f"{len(written)} SVG files written under {ROOT}")


if __name__ == "__main__":
    main()
