#!/bin/sh
# SPDX-License-Identifier: MIT
# Installed as <prefix>/bin/quellorn. The real program lives in its own folder,
# <prefix>/lib/quellorn, next to its question bank, its wave files and its
# settings file; exec keeps that folder the program's folder.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/quellorn/quellorn" "$@"
