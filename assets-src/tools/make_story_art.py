#!/usr/bin/env python3
"""Writes the SVG art of the dialogue, story, tutorial and level-map screens into
assets-src/GameAtlas/StoryAtlas/. Run by hand (python3), then commit the SVGs; the build never runs it."""
import colorsys
import json
import math
import os
import random

OUT = os.path.join(os.path.dirname(__file__), '..', 'GameAtlas', 'StoryAtlas')

DEFS = '''<defs>
<filter id="shadow" x="-30%" y="-30%" width="160%" height="170%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="4"/><feOffset dy="5" result="b"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.4"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="glow" x="-60%" y="-60%" width="220%" height="220%">
  <feGaussianBlur in="SourceGraphic" stdDeviation="6" result="g"/>
  <feMerge><feMergeNode in="g"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="10"/></filter>
%s
</defs>'''


def svg(name, w, h, body, extra_defs='', sidecar=None):
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
            + DEFS.replace("%s", extra_defs) + '\n' + body + '\n</svg>\n')
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(text)
    side = os.path.join(OUT, name + '.json')
    if sidecar:
        with open(side, 'w') as f:
            json.dump(sidecar, f)
            f.write('\n')
    elif os.path.exists(side):
        os.remove(side)


def grad(id_, top, bottom, x2=0, y2=1):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (id_, x2, y2, top, bottom))


def rgrad(id_, inner, outer, cx=0.5, cy=0.5, r=0.5):
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (id_, cx, cy, r, inner, outer))


def npc():
    # Ravu, the fleet's navigator: three parts so the portrait can breathe, nod and blink.
    body = '''
<g filter="url(#shadow)">
  <path d="M40 560 C40 430 110 370 210 360 C310 370 380 430 380 560 Z" fill="url(#suit)" stroke="#0d1b45" stroke-width="6"/>
  <path d="M150 372 L210 470 L270 372" fill="none" stroke="#ffd54a" stroke-width="10" stroke-linejoin="round"/>
  <path d="M70 470 C90 430 120 410 150 400 L140 560 L60 560 Z" fill="#2a4fb8" opacity="0.6"/>
  <path d="M350 470 C330 430 300 410 270 400 L280 560 L360 560 Z" fill="#1b3585" opacity="0.6"/>
  <rect x="180" y="320" width="60" height="60" rx="18" fill="#f2c6a8" stroke="#7a4a3a" stroke-width="4"/>
  <circle cx="210" cy="500" r="24" fill="#39e0ff" stroke="#0d1b45" stroke-width="5" filter="url(#glow)"/>
  <path d="M196 500 l10 10 l18 -22" fill="none" stroke="#0d1b45" stroke-width="6" stroke-linecap="round"/>
  <rect x="74" y="430" width="58" height="18" rx="9" fill="#ffd54a"/>
  <rect x="288" y="430" width="58" height="18" rx="9" fill="#ffd54a"/>
</g>'''
    svg('npc_body', 420, 560, body, grad('suit', '#4a78ff', '#1d2f7a'), {"pivot": [0.5, 0.0]})
    head = '''
<g filter="url(#shadow)">
  <path d="M60 200 C40 90 120 20 210 20 C300 20 380 90 360 200 C370 260 350 320 330 350 L90 350 C70 320 50 260 60 200 Z" fill="url(#hair)" stroke="#0b3b44" stroke-width="6"/>
  <ellipse cx="210" cy="215" rx="120" ry="135" fill="url(#skin)" stroke="#7a4a3a" stroke-width="5"/>
  <path d="M90 160 C120 70 300 60 332 165 C290 120 240 110 210 140 C180 110 120 120 90 160 Z" fill="url(#hair)" stroke="#0b3b44" stroke-width="5"/>
  <ellipse cx="160" cy="220" rx="22" ry="28" fill="#ffffff" stroke="#2b1a12" stroke-width="4"/>
  <ellipse cx="260" cy="220" rx="22" ry="28" fill="#ffffff" stroke="#2b1a12" stroke-width="4"/>
  <circle cx="164" cy="226" r="14" fill="#2a9dff"/><circle cx="264" cy="226" r="14" fill="#2a9dff"/>
  <circle cx="164" cy="226" r="7" fill="#0b1230"/><circle cx="264" cy="226" r="7" fill="#0b1230"/>
  <circle cx="158" cy="218" r="5" fill="#ffffff"/><circle cx="258" cy="218" r="5" fill="#ffffff"/>
  <path d="M132 182 q28 -14 54 0" fill="none" stroke="#0b3b44" stroke-width="7" stroke-linecap="round"/>
  <path d="M234 182 q28 -14 54 0" fill="none" stroke="#0b3b44" stroke-width="7" stroke-linecap="round"/>
  <ellipse cx="130" cy="270" rx="22" ry="12" fill="#ff8a9a" opacity="0.55"/>
  <ellipse cx="290" cy="270" rx="22" ry="12" fill="#ff8a9a" opacity="0.55"/>
  <path d="M182 290 q28 24 56 0" fill="#b8323f" stroke="#5a1a1a" stroke-width="4" stroke-linejoin="round"/>
  <path d="M74 200 C60 160 70 120 92 110" fill="none" stroke="#c7d3ea" stroke-width="16" stroke-linecap="round"/>
  <rect x="52" y="190" width="44" height="80" rx="18" fill="#3a4a6a" stroke="#0d1b45" stroke-width="5"/>
  <rect x="324" y="190" width="44" height="80" rx="18" fill="#3a4a6a" stroke="#0d1b45" stroke-width="5"/>
  <path d="M80 268 C90 320 130 332 170 330" fill="none" stroke="#3a4a6a" stroke-width="8" stroke-linecap="round"/>
  <circle cx="172" cy="330" r="10" fill="#39e0ff" filter="url(#glow)"/>
  <path d="M300 60 l14 -40 l10 44" fill="#39e0ff" stroke="#0b3b44" stroke-width="4" filter="url(#glow)"/>
</g>'''
    svg('npc_head', 420, 380, head,
        grad('hair', '#3de0d0', '#118a8a') + rgrad('skin', '#ffe1cc', '#f0b898', 0.5, 0.4, 0.6),
        {"pivot": [0.5, 0.1]})
    blink = '''
<path d="M136 220 q24 -30 48 0 q-24 14 -48 0 Z" fill="#f3c4a6"/>
<path d="M236 220 q24 -30 48 0 q-24 14 -48 0 Z" fill="#f3c4a6"/>
<path d="M136 222 q24 16 48 0" fill="none" stroke="#2b1a12" stroke-width="5" stroke-linecap="round"/>
<path d="M236 222 q24 16 48 0" fill="none" stroke="#2b1a12" stroke-width="5" stroke-linecap="round"/>
<rect x="134" y="186" width="54" height="36" fill="#f6cdb2"/><rect x="234" y="186" width="54" height="36" fill="#f6cdb2"/>
<path d="M132 182 q28 -14 54 0" fill="none" stroke="#0b3b44" stroke-width="7" stroke-linecap="round"/>
<path d="M234 182 q28 -14 54 0" fill="none" stroke="#0b3b44" stroke-width="7" stroke-linecap="round"/>
<path d="M136 222 q24 16 48 0" fill="none" stroke="#2b1a12" stroke-width="5" stroke-linecap="round"/>
<path d="M236 222 q24 16 48 0" fill="none" stroke="#2b1a12" stroke-width="5" stroke-linecap="round"/>'''
    svg('npc_blink', 420, 380, blink, '', {"pivot": [0.5, 0.1]})


def panels():
    svg('dialogue_box', 240, 200, '''
<g filter="url(#shadow)">
  <rect x="8" y="8" width="224" height="180" rx="36" fill="url(#box)" stroke="#39e0ff" stroke-width="5"/>
</g>
<rect x="22" y="20" width="196" height="10" rx="5" fill="#ffffff" opacity="0.15"/>
<rect x="16" y="16" width="208" height="164" rx="30" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="3"/>''',
        grad('box', '#1b2a66', '#0c1438'), {"border": [60, 60, 60, 60]})
    svg('name_tag', 200, 80, '''
<g filter="url(#shadow)">
  <path d="M14 10 H186 L170 40 L186 70 H14 Z" fill="url(#tag)" stroke="#7a3a00" stroke-width="4"/>
</g>
<rect x="22" y="16" width="150" height="8" rx="4" fill="#ffffff" opacity="0.35"/>''',
        grad('tag', '#ffd54a', '#ff9a1a'), {"border": [40, 10, 40, 10]})
    svg('story_panel', 240, 240, '''
<rect x="6" y="6" width="228" height="228" rx="40" fill="#050a22" fill-opacity="0.78" stroke="#6a86ff" stroke-opacity="0.8" stroke-width="4"/>
<rect x="18" y="18" width="204" height="204" rx="30" fill="none" stroke="#39e0ff" stroke-opacity="0.25" stroke-width="2"/>''',
        '', {"border": [70, 70, 70, 70]})
    svg('tut_bubble', 240, 160, '''
<g filter="url(#shadow)">
  <rect x="8" y="8" width="224" height="140" rx="34" fill="url(#bub)" stroke="#0d1b45" stroke-width="5"/>
</g>
<rect x="24" y="18" width="192" height="10" rx="5" fill="#ffffff" opacity="0.6"/>''',
        grad('bub', '#ffffff', '#dbe6ff'), {"border": [60, 50, 60, 50]})
    svg('tut_ring', 320, 320, '''
<circle cx="160" cy="160" r="130" fill="none" stroke="#ffe14a" stroke-width="14" filter="url(#glow)"/>
<circle cx="160" cy="160" r="150" fill="none" stroke="#ffe14a" stroke-opacity="0.35" stroke-width="6"/>''')
    svg('tut_swipe', 600, 120, '''
<path d="M60 60 H540" stroke="#ffffff" stroke-opacity="0.5" stroke-width="10" stroke-dasharray="24 18" stroke-linecap="round"/>
<path d="M40 60 l40 -30 v60 Z" fill="#ffe14a"/><path d="M560 60 l-40 -30 v60 Z" fill="#ffe14a"/>''')


def chapters():
    # One planet per chapter, each with its constellation drawn in stars across it.
    rnd = random.Random(7)
    for i in range(13):
        hue = (i * 0.077 + 0.55) % 1.0
        r1, g1, b1 = colorsys.hls_to_rgb(hue, 0.62, 0.75)
        r2, g2, b2 = colorsys.hls_to_rgb(hue, 0.28, 0.8)
        c1 = '#%02x%02x%02x' % (int(r1 * 255), int(g1 * 255), int(b1 * 255))
        c2 = '#%02x%02x%02x' % (int(r2 * 255), int(g2 * 255), int(b2 * 255))
        pts = [(30 + rnd.random() * 100, 30 + rnd.random() * 100) for _ in range(5)]
        stars = ''.join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff"/>' % (x, y, 4 + rnd.random() * 2)
                        for x, y in pts)
        lines = ' '.join('%.1f,%.1f' % p for p in pts)
        ring = ''
        if i % 3 == 1:
            ring = '<ellipse cx="80" cy="84" rx="76" ry="18" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="6" transform="rotate(-18 80 84)"/>'
        body = '''
<g filter="url(#shadow)">
  <circle cx="80" cy="80" r="64" fill="url(#p)" stroke="#0b1230" stroke-width="5"/>
</g>
<ellipse cx="58" cy="52" rx="26" ry="14" fill="#ffffff" opacity="0.25" transform="rotate(-30 58 52)"/>
%s
<polyline points="%s" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="2.5"/>
%s''' % (ring, lines, stars)
        svg('chapter_%d' % i, 160, 160, body, rgrad('p', c1, c2, 0.38, 0.32, 0.75))
    svg('level_row', 300, 180, '''
<g filter="url(#shadow)">
  <rect x="8" y="8" width="284" height="160" rx="40" fill="url(#row)" stroke="#0d1b45" stroke-width="5"/>
</g>
<rect x="24" y="18" width="252" height="12" rx="6" fill="#ffffff" opacity="0.25"/>''',
        grad('row', '#4a6ee0', '#22357f'), {"border": [70, 60, 70, 60]})
    svg('clear_stamp', 200, 110, '''
<g transform="rotate(-12 100 55)">
  <rect x="12" y="18" width="176" height="74" rx="16" fill="none" stroke="#5cff8a" stroke-width="8"/>
  <path d="M52 56 l22 22 l44 -44" fill="none" stroke="#5cff8a" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>
</g>''')
    svg('map_tile', 512, 512, ''.join(
        '<circle cx="%d" cy="%d" r="%.1f" fill="#ffffff" opacity="%.2f"/>' % (
            rnd.randrange(512), rnd.randrange(512), 0.8 + rnd.random() * 2.2, 0.25 + rnd.random() * 0.6)
        for _ in range(90)) + '<rect width="512" height="512" fill="#0a1030" opacity="0"/>')
    for k, (hue, size) in enumerate([(0.08, 220), (0.58, 160), (0.85, 120)]):
        r1, g1, b1 = colorsys.hls_to_rgb(hue, 0.55, 0.6)
        r2, g2, b2 = colorsys.hls_to_rgb(hue, 0.2, 0.6)
        c1 = '#%02x%02x%02x' % (int(r1 * 255), int(g1 * 255), int(b1 * 255))
        c2 = '#%02x%02x%02x' % (int(r2 * 255), int(g2 * 255), int(b2 * 255))
        h = size // 2
        svg('map_planet_%d' % k, size, size,
            '<circle cx="%d" cy="%d" r="%d" fill="url(#p)" opacity="0.85"/>' % (h, h, h - 6),
            rgrad('p', c1, c2, 0.35, 0.3, 0.8))
    svg('unlock_badge', 140, 140, '''
<g filter="url(#shadow)">
  <circle cx="70" cy="70" r="58" fill="url(#ub)" stroke="#7a3a00" stroke-width="5"/>
</g>
<circle cx="70" cy="70" r="44" fill="#0c1438" opacity="0.85"/>''', rgrad('ub', '#ffe27a', '#ff9a1a'))
    svg('node_line', 24, 64, '<rect x="4" y="0" width="16" height="64" rx="8" fill="#ffffff"/>',
        '', {"border": [0, 8, 0, 8]})


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    npc()
    panels()
    chapters()
