#!/usr/bin/env bash
# Runs neovim_test.lua in a headless Neovim that starts gramls with the
# README's own lines (the Lua block of its gramls section) and reads the
# grammar with the project's runtime folder. Everything Neovim writes
# (state, cache, its temporary files) goes to a scratch folder that is
# removed at the end.
#
#   neovim_test.sh GRAMLS GRAMLINT EXAMPLE README RUNTIME
set -euo pipefail
gramls=$1 gramlint=$2 example=$3 readme=$4 runtime=$5
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The Lua lines of the README, as a user puts them in init.lua; the test
# only learns the server's exit status.
{
  echo "vim.opt.runtimepath:prepend('$runtime')"
  echo 'local start_client = vim.lsp.start_client'
  echo 'vim.lsp.start_client = function(config)'
  echo '  config.on_exit = function(code) _G.gramls_exit_code = code end'
  echo '  return start_client(config)'
  echo 'end'
  awk '/^### gramls/ { section = 1 } section && /^```lua/ { inside = 1; next }
       inside && /^```/ { exit } inside { print }' "$readme"
} >"$scratch/init.lua"
grep -q buf_attach_client "$scratch/init.lua" || { echo "no Lua block in the README's gramls section"; exit 1; }

mkdir "$scratch/grammar" "$scratch/tmp"
PATH=$(dirname "$gramls"):$(dirname "$gramlint"):$PATH \
XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_STATE_HOME=$scratch/state \
XDG_CACHE_HOME=$scratch/cache TMPDIR=$scratch/tmp \
GRAMLS_TEST_DIR=$scratch/grammar GRAMLS_TEST_EXAMPLE=$example \
  timeout 120 nvim --headless -n -i NONE -u "$scratch/init.lua" -c "luafile $here/neovim_test.lua" </dev/null
