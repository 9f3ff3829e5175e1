-- Drives a real Neovim (0.7) with gramls attached as the README starts it:
-- opens a code page 1250 grammar with errors, Czech letters before them,
-- and checks the diagnostics against gramlint's findings on the same file,
-- and the quickfix list of :make as the ftplugin sets it up; then the hover
-- of a line of each role, the document symbols and folding ranges, and that
-- the diagnostics follow a change and its undoing.
-- Run by neovim_test.sh, which gives it its folder and the example.

local dir = os.getenv('GRAMLS_TEST_DIR')
local example = os.getenv('GRAMLS_TEST_EXAMPLE')
local path = dir .. '/moje gramatika.dgz'
local failures = 0

local function say(text)
  io.stdout:write(text .. '\n')
end

local function check(ok, what)
  if not ok then
    failures = failures + 1
    say('FAIL ' .. what)
  end
end

-- The example with three errors, each after Czech letters on its line (the
-- bytes are code page 1250): a stray "q" in a condition, a mood without
-- its sign, a parenthesis left open.
local function write_grammar()
  local f = assert(io.open(example, 'rb'))
  local text = f:read('*a')
  f:close()
  local function replace(from, to)
    local at = assert(text:find(from, 1, true), 'not in the example: ' .. from)
    text = text:sub(1, at - 1) .. to .. text:sub(at + #from)
  end
  replace('S"\232au" || ', 'S"\232au" q ')
  replace('S"m\225\154"\r\n+3', 'S"m\225\154"\r\n3')
  replace('S"\248\237kaj\237")', 'S"\248\237kaj\237"')
  f = assert(io.open(path, 'wb'))
  f:write(text)
  f:close()
end

-- gramlint's findings on the file as saved: {line, column, message}, the
-- message in UTF-8.
local function gramlint_findings()
  local found = {}
  for _, line in ipairs(vim.fn.systemlist({ 'gramlint', path })) do
    line = vim.fn.iconv(line, 'cp1250', 'utf-8')
    local l, c, message = line:sub(#path + 2):match('^(%d+):(%d+): (.*)$')
    table.insert(found, { tonumber(l), tonumber(c), message })
  end
  return found
end

-- The buffer's diagnostics in the same form, the column counted in
-- characters of the line.
local function diagnostics(buf)
  local found = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    local line = vim.api.nvim_buf_get_lines(buf, d.lnum, d.lnum + 1, false)[1] or ''
    local chars = vim.str_utfindex(line, d.col)
    table.insert(found, { d.lnum + 1, chars + 1, d.message, d.source })
  end
  table.sort(found, function(a, b)
    return a[1] < b[1] or (a[1] == b[1] and a[2] < b[2])
  end)
  return found
end

local function same_findings(buf, what)
  local expected = gramlint_findings()
  local got = diagnostics(buf)
  check(#got == #expected, what .. ': ' .. #got .. ' diagnostics, gramlint ' .. #expected)
  for i, e in ipairs(expected) do
    local g = got[i] or {}
    say(string.format('  %d:%d: %s', g[1] or -1, g[2] or -1, g[3] or '(none)'))
    check(g[1] == e[1] and g[2] == e[2] and g[3] == e[3] and g[4] == 'gramls',
      what .. ': gramlint says ' .. e[1] .. ':' .. e[2] .. ': ' .. e[3])
  end
  return #expected
end

-- Asks the server with client.request and waits for the answer.
local function ask(client, buf, method, params)
  local answer, done = nil, false
  client.request(method, params, function(err, result)
    check(err == nil, method .. ' answered an error')
    answer, done = result, true
  end, buf)
  check(vim.wait(5000, function() return done end, 10), method .. ' not answered')
  return answer
end

local function run()
  write_grammar()
  vim.cmd('edit ' .. vim.fn.fnameescape(path))
  local buf = vim.api.nvim_get_current_buf()
  check(vim.bo.filetype == 'dgz', 'filetype ' .. vim.bo.filetype)
  check(vim.bo.fileencoding == 'cp1250', 'fileencoding ' .. vim.bo.fileencoding)
  check(vim.bo.fileformat == 'dos', 'fileformat ' .. vim.bo.fileformat)
  check(vim.o.fileencodings == 'ucs-bom,utf-8,default,latin1', 'fileencodings not restored')
  check(vim.bo.makeprg == 'gramlint %:S', 'makeprg ' .. vim.bo.makeprg)

  check(vim.wait(10000, function() return #vim.diagnostic.get(buf) >= 3 end, 10),
    'no diagnostics')
  local client = vim.lsp.get_active_clients()[1]
  check(client ~= nil and client.name == 'gramls', 'gramls is not attached')
  say('diagnostics on the example with three errors:')
  check(same_findings(buf, 'after opening') == 3, 'gramlint does not find three errors')

  -- :make through the ftplugin: gramlint on the file whose name has a
  -- space, each error in the quickfix list at its line and character.
  vim.cmd('silent make')
  local expected = gramlint_findings()
  local entries = vim.tbl_filter(function(e) return e.valid == 1 end, vim.fn.getqflist())
  check(#entries == #expected, ':make gave ' .. #entries .. ' errors')
  say(':make:')
  for i, e in ipairs(expected) do
    local q = entries[i] or {}
    say(string.format('  %d:%d: %s', q.lnum or -1, q.col or -1, q.text or '(none)'))
    check(q.bufnr == buf and q.lnum == e[1] and q.col == e[2] and q.vcol == 1 and q.text == e[3],
      ':make entry ' .. i)
  end

  local uri = vim.uri_from_bufnr(buf)
  local expected_hover = {
    [29] = 'blok 3, radek 1: podminka', -- the open parenthesis: no record
    [2] = 'blok 1, radek 2: nalada',
    [45] = 'blok 4, radek 3: odpoved 1\nzaznam, jak jej vypise gramdump:\nChleba? {1@>1p-jc} mám rád taky.',
    [43] = 'blok 4, radek 1: podminka\nzaznam, jak jej vypise gramdump:\n{1@>1p-jc} && S"*leba"\n+2', -- "ch" in its normal form
    [10] = 'blok 1, radek 10: oddelovac',
    [12] = 'blok 1, radek 12: volny radek',
  }
  say('hover:')
  for _, line in ipairs({ 43, 2, 45, 10, 12, 29 }) do
    local result = ask(client, buf, 'textDocument/hover',
      { textDocument = { uri = uri }, position = { line = line - 1, character = 0 } })
    local value = result and result.contents and result.contents.value or '(none)'
    say('  line ' .. line .. ': ' .. value:gsub('\n', ' | '))
    check(value == expected_hover[line], 'hover of line ' .. line)
  end

  local symbols = ask(client, buf, 'textDocument/documentSymbol', { textDocument = { uri = uri } })
  check(symbols and #symbols == 14, 'document symbols: ' .. (symbols and #symbols or 0))
  say('symbols: ' .. #symbols .. ', the first "' .. symbols[1].name .. '", the last "' .. symbols[14].name .. '"')
  check(symbols[2].name == 'blok 2 S"jak" && S"máš"', 'symbol 2 ' .. symbols[2].name)
  check(symbols[2].range.start.line == 14 and symbols[2].range['end'].line == 27, 'range of symbol 2')
  local ranges = ask(client, buf, 'textDocument/foldingRange', { textDocument = { uri = uri } })
  check(ranges and #ranges == 14, 'folding ranges')
  say('folding ranges: ' .. #ranges .. ', the last ' .. ranges[14].startLine .. '-' .. ranges[14].endLine)
  check(ranges[14].startLine == 182 and ranges[14].endLine == 195, 'the last folding range')

  -- An error made after the Czech letters of line 57's condition, the
  -- file saved and checked by gramlint; then undone.
  vim.api.nvim_win_set_cursor(0, { 57, 0 })
  local before = vim.api.nvim_buf_get_lines(buf, 56, 57, false)[1]
  vim.api.nvim_buf_set_text(buf, 56, #before, 56, #before, { ' ž' })
  check(vim.wait(5000, function() return #vim.diagnostic.get(buf) == 4 end, 10),
    'no diagnostic after the change')
  vim.cmd('silent write')
  say('after changing line 57:')
  same_findings(buf, 'after the change')
  vim.cmd('silent undo')
  check(vim.wait(5000, function() return #vim.diagnostic.get(buf) == 3 end, 10),
    'the diagnostic stays after the undo')
  vim.cmd('silent write')
  say('after undoing it:')
  same_findings(buf, 'after the undo')
end

local ok, err = pcall(run)
if not ok then
  failures = failures + 1
  say('FAIL ' .. tostring(err))
end
-- The server ends with status 0: "shutdown", then "exit".
for _, client in ipairs(vim.lsp.get_active_clients()) do
  client.stop()
end
check(vim.wait(5000, function() return _G.gramls_exit_code ~= nil end, 10), 'gramls did not end')
check(_G.gramls_exit_code == 0, 'gramls ended with ' .. tostring(_G.gramls_exit_code))
say(failures == 0 and 'all well' or (failures .. ' failures'))
vim.cmd(failures == 0 and 'qall!' or 'cquit 1')
