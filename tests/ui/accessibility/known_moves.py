"""Ways over the field's cells by the arrow moves a test has already seen,
shared by the tests that play the game through a screen reader's bus."""

from collections import deque


def shortest_route(moves, start, target, keys):
    """The first key of the shortest way from start to target over moves,
    a dict of (cell, key) -> cell, or None when none is known yet; and the
    cells reached on the way, each with the (cell, key) it was reached by."""
    seen = {start: None}
    queue = deque([start])
    while queue:
        at = queue.popleft()
        if at == target:
            break
        for key in keys:
            nxt = moves.get((at, key))
            if nxt is not None and nxt not in seen:
                seen[nxt] = (at, key)
                queue.append(nxt)
    if target not in seen:
        return None, seen
    at, key = target, None
    while seen[at] is not None:
        at, key = seen[at]
    return key, seen
