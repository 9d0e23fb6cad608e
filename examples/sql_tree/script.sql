select name, salary from hr.employees where department_id = 10 order by name;

update hr.employees set salary = where employee_id = 7;

create table hr.bonus (employee_id number, amount number);

select `name` from hr.jobs;

commit;

insert into hr.jobs (job_id, title) values ('CLERK', 'Clerk');
