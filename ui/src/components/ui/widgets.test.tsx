// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Button } from './Button';
import { CLASS_LEVEL_OPTIONS } from './class-levels';
import { Dropdown, type DropdownOption } from './Dropdown';
import { ProgressBar } from './ProgressBar';

afterEach(cleanup);

describe('ProgressBar', () => {
  it.each([
    [130, '100%', '100%'],
    [-5, '0%', '0%'],
    [49.5, '50%', '49.5%'],
    [0.4, '0%', '0.4%'],
    [Number.NaN, '0%', '0%'],
  ])('value %s reads %s and fills %s', (value, label, width) => {
    const { container } = render(<ProgressBar value={value} showLabel />);
    expect(screen.getByText(label)).toBeTruthy();
    const fill = container.querySelector('[role="progressbar"] > div') as HTMLElement;
    expect(fill.style.width).toBe(width);
  });

  it('shows no label unless asked', () => {
    const { container } = render(<ProgressBar value={42} />);
    expect(container.textContent).toBe('');
  });
});

describe('CLASS_LEVEL_OPTIONS', () => {
  it('lists the eight class levels in order, label equal to value', () => {
    expect(CLASS_LEVEL_OPTIONS.map((o) => o.value)).toEqual(['Pry 5', 'Pry 6', 'JSS1', 'JSS2', 'JSS3', 'SS1', 'SS2', 'SS3']);
    expect(CLASS_LEVEL_OPTIONS.every((o) => o.label === o.value)).toBe(true);
  });
});

describe('Button', () => {
  it('a disabled button does not call onClick', () => {
    const onClick = vi.fn();
    render(<Button disabled onClick={onClick}>Go</Button>);
    fireEvent.click(screen.getByRole('button', { name: 'Go' }));
    expect(onClick).not.toHaveBeenCalled();
  });
});

describe('Dropdown', () => {
  const options: DropdownOption[] = [
    { label: 'Apples', value: 'a' },
    { label: 'Bananas', value: 'b', disabled: true },
    { label: 'Also apples', value: 'a' },
  ];

  function open(value: string, onChange = vi.fn()) {
    render(
      <div>
        <Dropdown options={options} value={value} onChange={onChange} aria-label="Fruit" />
        <p>outside</p>
      </div>,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Fruit' }));
    return onChange;
  }

  it('shows the placeholder when no option has the value, and highlights none', () => {
    open('zzz');
    expect(screen.getByRole('button', { name: 'Fruit' }).textContent).toBe('Select...');
    expect(screen.getAllByRole('option').filter((o) => o.getAttribute('aria-selected') === 'true')).toHaveLength(0);
  });

  it('highlights every option with the value and shows the first one', () => {
    open('a');
    expect(screen.getByRole('button', { name: 'Fruit' }).textContent).toBe('Apples');
    const selected = screen.getAllByRole('option').filter((o) => o.getAttribute('aria-selected') === 'true');
    expect(selected.map((o) => o.textContent)).toEqual(['Apples', 'Also apples']);
  });

  it('choosing the selected option still reports it, and closes the list', () => {
    const onChange = open('a');
    fireEvent.click(screen.getByRole('option', { name: 'Apples' }));
    expect(onChange).toHaveBeenCalledWith('a');
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it('a disabled option cannot be chosen and leaves the list open', () => {
    const onChange = open('a');
    fireEvent.click(screen.getByRole('option', { name: 'Bananas' }));
    expect(onChange).not.toHaveBeenCalled();
    expect(screen.getByRole('listbox')).toBeTruthy();
  });

  it('a press outside closes the list', () => {
    open('a');
    fireEvent.mouseDown(screen.getByText('outside'));
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it('a disabled dropdown does not open', () => {
    render(<Dropdown options={options} value="a" onChange={() => {}} disabled aria-label="Fruit" />);
    fireEvent.click(screen.getByRole('button', { name: 'Fruit' }));
    expect(screen.queryByRole('listbox')).toBeNull();
  });
});
