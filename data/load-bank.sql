-- Replaces the question bank with bank.csv of the current directory:
--
--     sqlite3 practice/exam.db < data/load-bank.sql
--
-- If anything is wrong with the file, this lists the faults, fails, and changes nothing.

.bail on
.timeout 3000
.mode list
.headers off

create temp table faults (line, reason);
create temp view report as
    select ifnull('第 ' || line || ' 行：', '') || reason from faults order by line, rowid;

-- The shell has no "if", so an insert into this view is what stops it.
create temp view stop_if_faulty as select null;
create temp trigger stop instead of insert on stop_if_faulty when exists (select * from faults)
begin
    select raise(abort, '题库没有导入，原来的题库保持不变。');
end;

-- The file as a whole. To regexp, whatever is not UTF-8 reads as U+FFFD.
insert into faults
select null, reason from (
    select case
        when bytes is null then '当前文件夹中没有可以读取的 bank.csv。'
        when length(bytes) = 0 then 'bank.csv 是空文件。'
        when instr(bytes, x'00') or (bytes || ' ') regexp '[\uFFFD]'
            then 'bank.csv 不是 UTF-8 编码，或含有乱码。请另存为“CSV UTF-8”。'
    end as reason
    from (select readfile('bank.csv') as bytes))
where reason is not null;

select * from report;
insert into stop_if_faulty values (null);

-- Its rows, with the bank's column types. A rowid is the row's number in a spreadsheet, and a cell
-- that the row lacks is NULL.
create temp table sheet as select * from examquestion where false;
.import --csv --schema temp bank.csv sheet

create temp table lines as
    select rowid as line, *, trim(eqright, ' ' || char(9)) as key,
           format('%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s', eqno, eqname, eqtype,
                  qa, qb, qc, qd, qe, qf, eqzy, eqclass, eqright, eqfen) as cells
    from sheet where trim(cells, ', ' || char(9)) <> '';
create temp view heading as select * from lines order by line limit 1;
create temp view questions as select * from lines where line > (select line from heading);

create temp view types (eqtype, place, keys, hint) as values
    ('单项选择', 1, '^[A-D]$', '大写字母 A、B、C、D 中的一个'),
    ('多项选择', 2, '^A?B?C?D?E?F?$', '按顺序连写的大写字母 A 至 F，如 ACD'),
    ('判断题', 3, '^[对错]$', '“对”或“错”');

-- Quotes are checked twice: CSV's grammar finds the stray ones, and the search for one question
-- inside another names the row that swallowed it.
insert into faults
select line, '应当是列名 ' || names || '。'
    from heading, (select group_concat(name) as names from pragma_table_info('sheet'))
    where lower(cells) <> names
union all select null, 'bank.csv 中没有题目。'
    where not exists (select * from questions)
union all select null, 'bank.csv 中的引号不成对。'
    where (readfile('bank.csv') || char(10))
          not regexp '^\uFEFF?(("([^"]|"")*"|[^",\n\uFEFF][^,\n]*)?(,|\r?\n))*$'
union all select line, '缺少列：每行应有 13 列，最后一列是分值。'
    from questions where eqfen is null
union all select line, '引号不成对，后面的题目被并入了这一行。'
    from questions where cells regexp ',(单项选择|多项选择|判断题),.*\n\d+,.*,(单项选择|多项选择|判断题),'
union all select line, format('编号“%s”应当是数字。', eqno)
    from questions where typeof(eqno) = 'text'
union all select line, format('题型“%s”应当是单项选择、多项选择或判断题，不能带空格。', eqtype)
    from questions where eqtype not in (select eqtype from types)
union all select line, format('答案“%s”应当是%s。', eqright, hint)
    from questions join types using (eqtype) where key = '' or key not regexp keys
union all select line, format('分值“%s”应当是数字。', eqfen)
    from questions where typeof(eqfen) = 'text';

select * from report;
insert into stop_if_faulty values (null);

-- The program calls a question by its place in the bank, so store them as the paper runs.
begin immediate;
delete from examquestion;
insert into examquestion
select eqno, eqname, eqtype, qa, qb, qc, qd, qe, qf, eqzy, eqclass, key, eqfen
from questions join types using (eqtype)
order by min(line) over (partition by eqclass, eqzy), place, eqno, line;
commit;

select format('已导入 %d 道题。', count(*)) from examquestion;
