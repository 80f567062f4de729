#!/usr/bin/python3
"""Checks the five translation tables against the French keys.

check_translations.py TRANSLATIONS_DIR LINUX_TEXTS_MD RELEASE_NOTES_CPP SAME_WORDS_TXT

Every key has a finished, non-empty translation in each table; each placeholder (%1, %L1, %n,
%@, %d) appears in every translation, and in each plural form, as often as in the key; a
translation equal to its key is listed as the same word in that language; the keys keep the
French typography they are written with (a space before : ; ! ? and inside « », no straight
or English quotes); and a key or translation that names a place or program of another system
is one that docs/linux-texts.md lists, or an item of the release notes, which tell the history
of releases made for that system. Prints each finding and the counts; exit 1 on any finding.
"""
import collections
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ("en", "pt", "es", "it", "nl")
PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n|@|d)")
# Names of another system's places and programs, as whole words.
FOREIGN = re.compile(r"\b(?:macOS|Mac|Macs|Finder|Keychain|iCloud|Apple|Time Machine|"
                     r"Réglages Système|System Settings|System Preferences)\b|⌘")


def messages(path):
    """(key, [translation forms], unfinished) for each message of a table."""
    for message in ET.parse(path).iter("message"):
        key = message.findtext("source") or ""
        translation = message.find("translation")
        unfinished = translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                         "obsolete")
        if message.get("numerus") == "yes" and translation is not None:
            forms = [form.text or "" for form in translation.findall("numerusform")]
        else:
            forms = [(translation.text or "") if translation is not None else ""]
        yield key, forms, unfinished


def listed_keys(linux_texts):
    """The French keys of the first column of docs/linux-texts.md's table."""
    keys = []
    for line in open(linux_texts, encoding="utf-8"):
        cells = line.split("|")
        if len(cells) > 2 and line.startswith("|") and not set(cells[1].strip()) <= set("-"):
            keys.append(cells[1].strip())
    return keys


def literal_keys(source):
    """Every Fr::text key of a C++ file, its adjacent literals joined."""
    text = open(source, encoding="utf-8").read()
    keys = []
    for call in re.finditer(r'Fr::text\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)', text):
        parts = re.findall(r'"((?:[^"\\]|\\.)*)"', call.group(1))
        keys.append("".join(parts).encode("utf-8").decode("unicode_escape").encode(
            "latin-1").decode("utf-8"))
    return keys


def typography_findings(key):
    findings = []
    # French sets these marks apart from the word before them, as the keys do with a space.
    for match in re.finditer(r"\S([:;!?])(?=\s|$)", key):
        findings.append("no space before « %s »" % match.group(1))
    if re.search(r"«(?!\s)", key) or re.search(r"(?<!\s)»", key):
        findings.append("« » without their inner spaces")
    if '"' in key or "“" in key or "”" in key:
        findings.append("straight or English quotes in a French key")
    return findings


def main():
    folder, linux_texts, release_notes, same_words_file = sys.argv[1:5]
    same_words = collections.defaultdict(set)
    for line in open(same_words_file, encoding="utf-8"):
        line = line.rstrip("\n")
        if line and not line.startswith("#"):
            code, word = line.split("\t", 1)
            same_words[code].add(word.replace("\\n", "\n"))
    allowed_foreign = listed_keys(linux_texts)
    release_keys = set(literal_keys(release_notes))

    def foreign_allowed(key):
        if key in release_keys:
            return True
        # A listed key may stand for its beginning ("… (code …").
        return any(key == listed or (listed.endswith("…") and key.startswith(listed[:-1]))
                   for listed in allowed_foreign)

    findings = []
    keys_by_language = {}
    for code in LANGUAGES:
        table = list(messages("%s/vistrel_%s.ts" % (folder, code)))
        keys_by_language[code] = {key for key, _, _ in table}
        for key, forms, unfinished in table:
            where = "%s: %r" % (code, key[:70])
            if unfinished or any(not form.strip() for form in forms):
                findings.append(where + ": unfinished or empty")
                continue
            wanted = collections.Counter(PLACEHOLDER.findall(key))
            for form in forms:
                if collections.Counter(PLACEHOLDER.findall(form)) != wanted:
                    findings.append(where + ": placeholders differ in %r" % form[:70])
                if form == key and key not in same_words[code]:
                    findings.append(where + ": the translation is the French key")
                if FOREIGN.search(form) and not foreign_allowed(key):
                    findings.append(where + ": names another system in %r" % form[:70])
    keys = set.union(*keys_by_language.values())
    for code, present in keys_by_language.items():
        for key in sorted(keys - present):
            findings.append("%s: %r has no entry" % (code, key[:70]))
    for key in sorted(keys):
        for finding in typography_findings(key):
            findings.append("fr: %r: %s" % (key[:70], finding))
        if FOREIGN.search(key) and not foreign_allowed(key):
            findings.append("fr: %r names another system and docs/linux-texts.md does not list "
                            "it" % key[:70])
    for finding in findings:
        print(finding)
    print("%d keys, %d translations checked, %d findings" %
          (len(keys), len(keys) * len(LANGUAGES), len(findings)))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
