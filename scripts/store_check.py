"""What every statistics store must be, shared by the kill and the players harnesses."""
import json
import os

KEYS = [
    "total_play_count", "total_success_count", "total_easy", "total_normal", "total_hard",
    "total_time_eternal", "total_time_90", "total_time_60", "total_time_40", "total_time_20",
    "total_additional_none", "total_additional_1", "total_additional_2", "total_additional_3",
    "total_hint", "total_challenge",
]


def read_store(folder):
    """The counters of folder/store.json ({} before the first write); raises ValueError
    when the file is not a whole store."""
    path = os.path.join(folder, "store.json")
    if not os.path.exists(path):
        return {}
    with open(path, "rb") as f:
        text = f.read()
    try:
        values = json.loads(text)
    except ValueError as e:
        raise ValueError(f"{path} does not read back whole: {e}") from None
    if not isinstance(values, dict):
        raise ValueError(f"{path} is not an object")
    for key, value in values.items():
        if not isinstance(value, int) or isinstance(value, bool) or value < 0:
            raise ValueError(f"{path}: {key} holds {value!r}")
    return values


def disagreements(values):
    """The ways in which the counters of the games in `values` do not agree."""
    get = lambda k: values.get(k, 0)
    plays = get("total_play_count")
    faults = []
    sums = {
        "sizes": ["total_easy", "total_normal", "total_hard"],
        "times": ["total_time_20", "total_time_40", "total_time_60", "total_time_90",
                  "total_time_eternal"],
        "extra looks": ["total_additional_none", "total_additional_1", "total_additional_2",
                        "total_additional_3"],
    }
    for name, keys in sums.items():
        total = sum(get(k) for k in keys)
        if total != plays:
            faults.append(f"play {plays}, {name} {total}")
    for key in ("total_success_count", "total_hint", "total_challenge"):
        if get(key) > plays:
            faults.append(f"play {plays}, {key} {get(key)}")
    return faults


def temporaries(folder):
    return sorted(n for n in os.listdir(folder) if n.startswith("store.json.tmp-"))
