"""Pictures compared pixel for pixel: where a reference picture (the Linux build's --render
PNG) lies in a screenshot, and how many of its pixels differ there."""

import io

import numpy
from PIL import Image


def rgb(png):
    """PNG bytes, or a file name, as an array of rows of RGB pixels."""
    source = io.BytesIO(png) if isinstance(png, bytes) else png
    return numpy.asarray(Image.open(source).convert("RGB"), dtype=numpy.uint8)


def find(reference, shot):
    """Where `reference` lies in `shot` (both arrays) as (x, y, differing pixels): the place that
    matches best among those where the reference's rarest pixel is found. None when that pixel
    is nowhere, or the shot is smaller."""
    height, width = reference.shape[:2]
    if shot.shape[0] < height or shot.shape[1] < width:
        return None
    colours, first, counts = numpy.unique(reference.reshape(-1, 3), axis=0, return_index=True,
                                          return_counts=True)
    anchor = int(first[numpy.argmin(counts)])
    ay, ax = divmod(anchor, width)
    found = numpy.argwhere(numpy.all(shot == reference[ay, ax], axis=2))
    best = None
    for y, x in found - (ay, ax):
        if y < 0 or x < 0 or y + height > shot.shape[0] or x + width > shot.shape[1]:
            continue
        differing = int(numpy.count_nonzero(
            numpy.any(shot[y:y + height, x:x + width] != reference, axis=2)))
        if best is None or differing < best[2]:
            best = (int(x), int(y), differing)
            if differing == 0:
                break
    return best


def save_difference(reference, shot, place, path):
    """The shot's region beside the reference, with the differing pixels in red, for a human."""
    x, y = place[:2]
    height, width = reference.shape[:2]
    region = shot[y:y + height, x:x + width]
    marked = region.copy()
    marked[numpy.any(region != reference, axis=2)] = (255, 0, 0)
    Image.fromarray(numpy.concatenate([reference, region, marked])).save(path)
