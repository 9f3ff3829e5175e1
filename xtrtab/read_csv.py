#!/usr/bin/env python3
"""Reads a CSV file as UTF-8 with Python's csv module in strict mode and
prints every row for a test to compare: the number of fields on a line,
then each field as its length in bytes, a colon, the field's UTF-8 bytes
and a line end."""

import csv
import sys


def main():
    with open(sys.argv[1], newline="", encoding="utf-8", errors="strict") as soubor:
        radky = list(csv.reader(soubor, strict=True))
    vystup = sys.stdout.buffer
    for radek in radky:
        vystup.write(b"%d\n" % len(radek))
        for pole in radek:
            bajty = pole.encode("utf-8")
            vystup.write(b"%d:" % len(bajty) + bajty + b"\n")


if __name__ == "__main__":
    main()
