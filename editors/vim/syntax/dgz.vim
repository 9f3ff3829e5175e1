" Drmol's grammar source. A line's role depends on its place in its
" 14-line block, which a pattern cannot count; a condition is told by the
" mood line under it ("+" or "-" and a digit). In a condition: quoted
" words, word references, operators and comments; in the other lines the
" word references.
if exists('b:current_syntax')
  finish
endif

syntax match dgzCondition /^.*\ze\n[+-]\d/ contains=dgzWord,dgzReference,dgzOperator,dgzComment
      \ nextgroup=dgzMood skipnl
syntax match dgzMood /[+-]\d.*$/ contained
syntax match dgzWord /[SZV]".[^"]*"/ contained
syntax match dgzOperator /[&|!=<>()]/ contained
syntax match dgzComment /#.*$/ contained
" {id[p|c]@nesting>attributes} and the 100% form {{...}}.
syntax match dgzReference /{{\=[0-9PRS][pc]\=@[^>}]*>[0-9A-Za-z-]*}\=}\=/

highlight default link dgzCondition Statement
highlight default link dgzMood Number
highlight default link dgzWord String
highlight default link dgzOperator Operator
highlight default link dgzComment Comment
highlight default link dgzReference Identifier

let b:current_syntax = 'dgz'
