#!/usr/bin/env python3
"""Draws every sprite asked for in requests/*.json and packs them into the atlases the game loads:
stage atlases ("StageAtlas*") into ../bundles/stage/, the atlases of layouts in the built-in resources folder
(RESOURCE_ATLASES) into ../resources/, every other atlas into atlases/, with atlases/bundles.json declaring a
bundle for each bundled atlas the hand-written manifest does not name.
Deterministic: the same requests always give the same bytes; files are rewritten only when they change.

A request file is {"sprites": [{"atlas": "StageAtlas1_2", "name": "Clock", "width": 120, "height": 300,
"look": "tall walnut grandfather clock, brass face"}, ...]}, with optional "border" (nine-slice insets,
left, bottom, right, top) and "pivot". The drawing is chosen by the sprite's name, then its look words;
a look without a drawing of its own gets a tidy generic one of the right size.

    python3 generate.py [--sheet DIR] [--verbose]
        --sheet DIR   also write a contact sheet per atlas there
        --verbose     print the drawing chosen for every sprite
"""

import sys

sys.dont_write_bytecode = True

import glob  # noqa: E402
import json  # noqa: E402
import os  # noqa: E402
import re  # noqa: E402

from objects import draw_object  # noqa: E402
from raster import Canvas, Solid  # noqa: E402
from scenes import draw_background, is_background  # noqa: E402
from shapes import rect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
STAGE_DIR = os.path.join(CONTENT, "bundles", "stage")
ATLAS_DIR = os.path.join(HERE, "atlases")
SHARED_MANIFEST = os.path.join(CONTENT, "bundles", "bundles.json")
RESOURCES_DIR = os.path.join(CONTENT, "resources")
# Atlases the layouts of the built-in resources folder draw from, by their folder there: they are packed with
# those layouts instead of into a bundle (layouts there find sprites in that folder).
RESOURCE_ATLASES = {"GuideAtlas": "UI"}
MAX_SIDE = 2048
PADDING = 2


def warn(text):
    print("art: " + text, file=sys.stderr)


def read_requests():
    """Every valid sprite request, keyed by (atlas, name); the first request of a name wins, and this
    generator's own list (art.json) is read last so the other lists' sizes hold."""
    sprites = {}
    paths = glob.glob(os.path.join(HERE, "requests", "*.json"))
    for path in sorted(paths, key=lambda p: (os.path.basename(p) == "art.json", os.path.basename(p))):
        source = os.path.basename(path)
        try:
            with open(path, encoding="utf-8") as f:
                entries = json.load(f).get("sprites", [])
        except (OSError, ValueError, AttributeError) as error:
            warn(f"{source}: not a request file ({error})")
            continue
        for entry in entries:
            atlas, name = entry.get("atlas"), entry.get("name")
            width, height = entry.get("width"), entry.get("height")
            if not (isinstance(atlas, str) and re.fullmatch(r"[A-Za-z0-9_]+", atlas) and isinstance(name, str) and name):
                warn(f"{source}: sprite without a valid atlas or name skipped: {entry}")
                continue
            if not (isinstance(width, int) and isinstance(height, int) and 0 < width <= MAX_SIDE and 0 < height <= MAX_SIDE):
                warn(f"{source}: {atlas}/{name} has no valid size (1..{MAX_SIDE}), skipped")
                continue
            key = (atlas, name)
            if key in sprites:
                if (sprites[key]["width"], sprites[key]["height"]) != (width, height):
                    warn(f"{source}: {atlas}/{name} asked again at another size; {sprites[key]['source']} kept")
                continue
            sprites[key] = {"atlas": atlas, "name": name, "width": width, "height": height,
                            "look": str(entry.get("look", "")), "border": entry.get("border"),
                            "pivot": entry.get("pivot"), "source": source}
    return sprites


def draw(request, drawn):
    w, h = request["width"], request["height"]
    c = Canvas(w, h)
    name, look = request["name"], request["look"]
    preview = re.fullmatch(r"(\d+)_(\d+)", name)
    if request["atlas"] == "StagePreviewAtlas" and preview:
        scene = stage_background(drawn, f"StageAtlas{preview.group(1)}_{preview.group(2)}")
        if scene is not None:
            c.blit(scene.scaled(w, h), 0, 0)
            return c, "preview"
        return c, draw_object(c, w, h, "stage card " + name.replace("_", "-"), "panel frame")
    if is_background(name, look, w, h):
        return c, draw_background(c, w, h, name, look)
    return c, draw_object(c, w, h, name, look)


def stage_background(drawn, atlas):
    """The first scene's background of a stage atlas (its "Enter" one when named so)."""
    backgrounds = [(n, canvas) for (a, n), (canvas, kind) in sorted(drawn.items())
                   if a == atlas and kind not in ("preview",) and canvas.w >= 600 and canvas.h >= 1000]
    for n, canvas in backgrounds:
        if "enter" in n.lower():
            return canvas
    return backgrounds[0][1] if backgrounds else None


def pack(sizes):
    """Packs (name, w, h) rectangles with the max-rects rule (best short side fit) into the smallest of
    a few image sizes; returns (width, height, places) or None when nothing up to MAX_SIDE holds them."""
    order = sorted(sizes, key=lambda s: (-max(s[1], s[2]), -s[1] * s[2], s[0]))
    candidates = sorted({(w, h) for w in (256, 512, 1024, 2048) for h in (256, 512, 1024, 2048)},
                        key=lambda wh: (wh[0] * wh[1], wh[0]))
    for width, height in candidates:
        places = _maxrects(order, width, height)
        if places is not None:
            used = max(y + h for (name, w, h), (x, y) in zip(order, (places[n] for n, _, _ in order)))
            return width, min(height, (used + PADDING + 3) // 4 * 4), places
    return None


def _maxrects(order, width, height):
    free = [(PADDING, PADDING, width - PADDING, height - PADDING)]
    places = {}
    for name, w, h in order:
        pw, ph = w + PADDING, h + PADDING
        best = None
        for fx, fy, fw, fh in free:
            if pw <= fw and ph <= fh:
                score = (min(fw - pw, fh - ph), max(fw - pw, fh - ph), fy, fx)
                if best is None or score < best[0]:
                    best = (score, fx, fy)
        if best is None:
            return None
        _, x, y = best
        places[name] = (x, y)
        placed = (x, y, pw, ph)
        next_free = []
        for rect_ in free:
            next_free.extend(_split(rect_, placed))
        free = [r for i, r in enumerate(next_free)
                if not any(j != i and _contains(o, r) and (o != r or j < i) for j, o in enumerate(next_free))]
    return places


def _split(free, used):
    fx, fy, fw, fh = free
    ux, uy, uw, uh = used
    if ux >= fx + fw or ux + uw <= fx or uy >= fy + fh or uy + uh <= fy:
        return [free]
    out = []
    if ux > fx:
        out.append((fx, fy, ux - fx, fh))
    if ux + uw < fx + fw:
        out.append((ux + uw, fy, fx + fw - ux - uw, fh))
    if uy > fy:
        out.append((fx, fy, fw, uy - fy))
    if uy + uh < fy + fh:
        out.append((fx, uy + uh, fw, fy + fh - uy - uh))
    return out


def _contains(outer, inner):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and outer[0] + outer[2] >= inner[0] + inner[2]
            and outer[1] + outer[3] >= inner[1] + inner[3])


def fit(atlas, requests):
    """The atlas's packing. When its sprites do not fit one MAX_SIDE square, the largest sprites that are
    not scene backgrounds are drawn smaller (logged) until they do, so every requested name exists."""
    names = sorted(name for a, name in requests if a == atlas)
    while True:
        layout = pack([(n, requests[(atlas, n)]["width"], requests[(atlas, n)]["height"]) for n in names])
        if layout is not None:
            return layout
        shrinkable = [n for n in names if not (requests[(atlas, n)]["width"] >= 600 and requests[(atlas, n)]["height"] >= 1000)]
        biggest = max(shrinkable, key=lambda n: (requests[(atlas, n)]["width"] * requests[(atlas, n)]["height"], n))
        request = requests[(atlas, biggest)]
        old = (request["width"], request["height"])
        request["width"], request["height"] = max(1, int(old[0] * 0.9)), max(1, int(old[1] * 0.9))
        warn(f"{atlas}: does not fit {MAX_SIDE} x {MAX_SIDE}; {biggest} drawn at {request['width']} x {request['height']}"
             f" instead of {old[0]} x {old[1]}")


def write_if_changed(path, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    try:
        with open(path, "rb") as f:
            old = f.read()
        if old == (data if isinstance(data, bytes) else data.encode("utf-8")):
            return False
    except OSError:
        pass
    with open(path, mode) as f:
        f.write(data)
    return True


def hand_written_atlases():
    """Atlas asset names the shared bundle manifest already declares."""
    try:
        with open(SHARED_MANIFEST, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError):
        return set()
    names = set()
    for bundle in manifest.get("bundles", []):
        for asset in bundle.get("assets", []):
            file = asset.get("file", "")
            if file.endswith(".atlas"):
                names.add(asset.get("name") or os.path.splitext(os.path.basename(file))[0])
    return names


def contact_sheet(canvas, path):
    sheet = Canvas(canvas.w, canvas.h)
    for y in range(0, canvas.h, 16):
        for x in range(0, canvas.w, 16):
            colour = (70, 70, 84) if (x // 16 + y // 16) % 2 else (96, 96, 110)
            sheet.fill([rect(x, y, 16, 16)], Solid(colour))
    sheet.composite(canvas, 0, 0)
    with open(path, "wb") as f:
        f.write(sheet.png())


def main(argv):
    sheet_dir = argv[argv.index("--sheet") + 1] if "--sheet" in argv and argv.index("--sheet") + 1 < len(argv) else None
    verbose = "--verbose" in argv
    requests = read_requests()
    layouts = {atlas: fit(atlas, requests) for atlas in sorted({atlas for atlas, _ in requests})}
    drawn = {}
    # Stage atlases first: the stage previews are cut from their backgrounds.
    for key in sorted(requests, key=lambda k: (k[0] == "StagePreviewAtlas", k)):
        drawn[key] = draw(requests[key], drawn)
    atlases = sorted({atlas for atlas, _ in requests})
    declared = hand_written_atlases()
    os.makedirs(ATLAS_DIR, exist_ok=True)
    bundles = []
    changed = []
    summary = {}
    for atlas in atlases:
        names = sorted(name for a, name in requests if a == atlas)
        width, height, places = layouts[atlas]
        image = Canvas(width, height)
        entries = []
        for n in names:
            canvas, kind = drawn[(atlas, n)]
            summary.setdefault(kind, []).append(f"{atlas}/{n}")
            if verbose:
                print(f"{atlas}/{n}: {kind}")
            x, y = places[n]
            image.blit(canvas, x, y)
            entry = {"name": n, "x": x, "y": y, "width": canvas.w, "height": canvas.h}
            request = requests[(atlas, n)]
            if isinstance(request["pivot"], list) and len(request["pivot"]) == 2:
                entry["pivot"] = request["pivot"]
            if isinstance(request["border"], list) and len(request["border"]) == 4:
                entry["border"] = request["border"]
            entries.append(entry)
        if atlas in RESOURCE_ATLASES:
            folder = os.path.join(RESOURCES_DIR, RESOURCE_ATLASES[atlas])
            os.makedirs(folder, exist_ok=True)
        else:
            folder = STAGE_DIR if atlas.startswith("StageAtlas") else ATLAS_DIR
        listing = json.dumps({"name": atlas, "image": atlas + ".png", "sprites": entries}, indent=1) + "\n"
        if write_if_changed(os.path.join(folder, atlas + ".png"), image.png()):
            changed.append(atlas + ".png")
        if write_if_changed(os.path.join(folder, atlas + ".atlas"), listing):
            changed.append(atlas + ".atlas")
        if sheet_dir:
            os.makedirs(sheet_dir, exist_ok=True)
            contact_sheet(image, os.path.join(sheet_dir, atlas + ".png"))
        if atlas not in declared and atlas not in RESOURCE_ATLASES:
            relative = os.path.relpath(os.path.join(folder, atlas), ATLAS_DIR).replace(os.sep, "/")
            prefix = "stage/" if atlas.startswith("StageAtlas") else "art/"
            bundles.append({"name": prefix + atlas.lower(),
                            "assets": [{"file": relative + ".atlas", "with": [relative + ".png"]}]})
    manifest = "{\n  \"bundles\": [\n" + ",\n".join("    " + json.dumps(b) for b in bundles) + "\n  ]\n}\n"
    if write_if_changed(os.path.join(ATLAS_DIR, "bundles.json"), manifest):
        changed.append("bundles.json")
    for kind in sorted(summary):
        print(f"{kind:>16}: {len(summary[kind])}" + (" " + ", ".join(summary[kind]) if kind == "generic" else ""))
    print("changed: " + (", ".join(changed) if changed else "nothing"))


if __name__ == "__main__":
    main(sys.argv[1:])
