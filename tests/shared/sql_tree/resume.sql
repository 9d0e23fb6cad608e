-- Statements the parser does not take and statements in error, each
-- followed by statements that parse.
create table t (a number);
grant select on t to u;
select (a - b) to minute from t;
commit;
merge into t using u on (t.a = u.a) when matched then update set b = 1;
select a from t order by;
;;delete from t where a = 1;
insert into t (a b) values (1;
select `a` from t union;
update t set a = 1 log;
`merge into x using y on (x.a = y.a) when matched then update set x.b = 1;
merge into t using u on (t.a = u.a) when matched then update set t.b = 1 when not;
merge into x using y on (x.a = y.a) when matched then update set x.b = 1;
update t set a = 1 where
