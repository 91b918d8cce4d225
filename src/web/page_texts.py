#!/usr/bin/env python3
"""The page's texts from the desktop's catalogues.

    page_texts.py TRANSLATIONS_DIR HELP_PAGES_CPP OUT.js

Every translations/zandvonk_<language>.ts becomes one table of the page,
"context\\u0004Dutch source" to its translation, so the page and the desktop
read their texts from the same place; the Dutch are the sources themselves.
"""
import ast
import glob
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree


def catalogue(path):
    table = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            key = name + "\u0004" + source + ("\u0004" + comment if comment else "")
            table[key] = translation.text or ""
    return table


def help_pages(path):
    """The help window's pages, in their order, from the desktop's own list."""
    with open(path, encoding="utf-8") as file:
        source = file.read()
    block = source[source.index("PageTexts = {"):]
    block = block[:block.index("};")]
    pages = []
    for call in re.findall(r'QT_TRANSLATE_NOOP\(\s*"Thelpform",((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)', block):
        pages.append("".join(ast.literal_eval(part) for part in re.findall(r'"(?:[^"\\]|\\.)*"', call)))
    return pages


def main():
    folder, pages_cpp, out = sys.argv[1], sys.argv[2], sys.argv[3]
    tables = {}
    for path in sorted(glob.glob(os.path.join(folder, "zandvonk_*.ts"))):
        language = os.path.basename(path)[len("zandvonk_"):-len(".ts")]
        tables[language] = catalogue(path)
    text = "// Made by page_texts.py from translations/*.ts; not to be edited.\n"
    text += "var ZandvonkHelpPages = " + json.dumps(help_pages(pages_cpp), ensure_ascii=False) + ";\n"
    text += "var ZandvonkTexts = " + json.dumps(tables, ensure_ascii=False, sort_keys=True,
                                                 separators=(",", ":")) + ";\n"
    with open(out, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main()
