"""The rule that says which text each narration clip speaks."""

import json

from clips import ASSETS

CHALLENGES = 27
FREE_PLAY, TUTORIAL = 27, 28  # their entries in the tasks file
TUTORIAL_STAGES = 20
TUTORIAL_PARTICLES = {6: "Neutron", 10: "Proton", 15: "Electron"}  # what fills the stage's "{0}"
FACILITIES = ("Accelerator", "Reactor", "Observatory", "Hospital", "SolarFarm")

KEY_OF_CLIP = {
    "Audio/Game/unstable": "Narration_FirstUnstable",
    "Audio/Challenges/Achievement_4_DescB": "Narration_FirstDecay",
    "Audio/Challenges/Challenge_Completed": "Congratulations!",
    "Audio/Facility/welcome": "LaunchRoom_Welcome",
    "Audio/Facility/intro": "LaunchRoom_Intro",
    "Audio/Facility/facility_complete": "Narration_Achievement",
}


def elements(words):
    """Each element's (symbol, name key). The table lists the names in the order of the descriptions."""
    keys = list(words)
    symbols = [key.removeprefix("Description_") for key in keys if key.startswith("Description_")]
    return zip(symbols, keys[keys.index("Hydrogen"):keys.index("Oganesson") + 1], strict=True)


def narration_lines():
    """Every narration clip's path, with the text that it must speak."""
    words = json.loads((ASSETS / "Localisation/English.json").read_text(encoding="utf-8"))
    tasks = json.loads((ASSETS / "JSON/game1_tasks.json").read_text(encoding="utf-8"))

    lines = {path: words[key] for path, key in KEY_OF_CLIP.items()}
    for symbol, name in elements(words):
        lines[f"Audio/Elements/{symbol}_Name"] = words[name]
        lines[f"Audio/Elements/{symbol}_Desc"] = words[f"Description_{symbol}"]
    for stage in range(TUTORIAL_STAGES):
        text = words[f"TutorialVR_{stage:02}"]
        if stage in TUTORIAL_PARTICLES:
            text = text.format(words[TUTORIAL_PARTICLES[stage]])
        lines[f"Audio/Tutorial/Tutorial_{stage:02}"] = text
    for number, task in enumerate(tasks[:CHALLENGES], start=1):
        lines[f"Audio/Challenges/Challenge_{number}_Title"] = task["Title"]
        lines[f"Audio/Challenges/Challenge_{number}_DescA"] = task["Description"]
        lines[f"Audio/Challenges/Challenge_{number}_DescB"] = words[task["Unlocked Description"]]
    lines["Audio/Challenges/GameMode_FreePlay_Title"] = tasks[FREE_PLAY]["Title"]
    lines["Audio/Challenges/GameMode_FreePlay_Desc"] = tasks[FREE_PLAY]["Description"]
    # The tutorial has no introduction: it would play over its first stage.
    lines["Audio/Challenges/Achievement_1_Title"] = tasks[TUTORIAL]["Title"]
    for facility in FACILITIES:
        lines[f"Audio/Facility/{facility}_desc"] = words[f"Facility_{facility}_desc"]
    return lines
